#!/usr/bin/env bash
# Spores, cherry and chomper bullets: a poisoned puff bursting, a flying mouth's bite, the small blast.
source "$(dirname "$0")/lib.sh"

# toxicburst: a wet, hissing pop as the poison cloud spills out of the puff.
raw pop 0.05 sine 520/180 -- fade h 0.001 0.05 0.045 vol 0.7
raw hiss 0.32 pinknoise -- highpass 1800 lowpass 6500 fade h 0.01 0.32 0.28 vol 0.5
raw bubble 0.12 sine 300/420 -- tremolo 38 70 fade h 0.005 0.12 0.1 vol 0.35
late bubble 0.03
finish Bullets/toxicburst pop hiss bubble

# chomperbite: the jaws snap: a hard clack of teeth with a short, meaty crunch behind it.
raw clack 0.025 whitenoise -- bandpass 3200 1.2q fade l 0.0005 0.025 0.022 vol 0.9
raw jaw 0.06 sine 260/110 -- fade h 0.001 0.06 0.055 vol 0.7
grains crunch "0.015:0.02:0.8 0.04:0.018:0.6 0.065:0.022:0.5 0.095:0.016:0.35" \
  brownnoise lowpass 1600 highpass 150
finish Bullets/chomperbite clack jaw crunch

# littleboom: a small cherry going off: a short punchy bang and a brief rumble, smaller than the big blast.
raw bang 0.12 sine 110/45 -- fade h 0.002 0.12 0.1 vol 0.9
raw burst 0.08 whitenoise -- lowpass 3500 fade h 0.001 0.08 0.07 vol 0.6
raw rumble 0.45 brownnoise -- lowpass 500 fade h 0.01 0.45 0.4 vol 0.55
late rumble 0.02
finish Bullets/littleboom bang burst rumble
