#!/usr/bin/env bash
# Projectiles: a fire pea bursting into flame, a potato lump smashing, a pea pod cracking open.
source "$(dirname "$0")/lib.sh"

# firepea: the burst catches with a soft 'whump' and a short crackle of flame dying out.
raw whump 0.16 sine 140/60 -- fade h 0.004 0.16 0.14 vol 0.8
raw roar 0.3 brownnoise -- highpass 200 lowpass 1800 fade h 0.01 0.3 0.26 vol 0.55
grains crackle "0.02:0.012:0.9 0.045:0.01:0.6 0.07:0.014:0.8 0.1:0.01:0.5 0.13:0.012:0.6 0.17:0.01:0.4
                0.2:0.012:0.35 0.24:0.01:0.25" \
  whitenoise highpass 2500 lowpass 7000
finish Bullets/firepea whump roar crackle

# potatohit: a heavy, floury thud: a low knock with a dull splat and no ring.
raw knock 0.12 sine 120/70 -- fade h 0.002 0.12 0.11 vol 0.9
raw splat 0.07 pinknoise -- lowpass 1400 fade h 0.002 0.07 0.06 vol 0.7
raw mash 0.14 brownnoise -- lowpass 600 tremolo 27 60 fade h 0.005 0.14 0.11 vol 0.4
late mash 0.015
finish Bullets/potatohit knock splat mash

# podsplit: the pod cracks at its seam: a dry snap and a quick rising pop of peas let loose.
raw snap 0.02 whitenoise -- bandpass 2200 1.5q fade l 0.0005 0.02 0.018 vol 0.8
raw crack 0.05 sine 700/300 -- fade h 0.001 0.05 0.045 vol 0.4
raw loose 0.06 sine 380/820 -- fade h 0.003 0.06 0.05 vol 0.35
late loose 0.03
finish Bullets/podsplit snap crack loose
