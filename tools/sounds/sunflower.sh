#!/usr/bin/env bash
# The sunflower heads: a sun springing from a sunflower's face, and the mine's sunflower bursting.
source "$(dirname "$0")/lib.sh"

# SunFlower/produce: a warm, airy swell as the face lights up, then a soft rising 'pop' and a
# sparkle as the sun springs out. Gentle: it comes every half minute from every sunflower.
raw swell 0.3 pinknoise -- bandpass 1400 1.2q fade h 0.2 0.3 0.08 vol 0.18
raw pop 0.12 sine 520/1040 -- fade h 0.004 0.12 0.08 vol 0.6
raw bell1 0.35 sine 1318 -- fade t 0.003 0.35 0.32 vol 0.22
raw bell2 0.4 sine 1976 -- fade t 0.003 0.4 0.38 vol 0.16
raw glint 0.28 sine 3951 -- tremolo 18 60 fade t 0.003 0.28 0.26 vol 0.05
late pop 0.2
late bell1 0.24
late bell2 0.3
late glint 0.3
finish Plants/SunFlower/produce swell pop bell1 bell2 glint

# SunFlower/burst: the mine's sunflower pops open: a round, soft thump of earth (no blast: it
# hurts nobody), a burst of petals rustling off, and two bright chimes for the two suns.
raw thump 0.3 sine 160/60 -- fade h 0.003 0.3 0.24 vol 0.8
grains petals "0.02:0.04:0.6 0.06:0.03:0.5 0.1:0.05:0.4 0.15:0.03:0.3" \
  pinknoise highpass 900 lowpass 5200
raw chime1 0.3 sine 1568 -- fade t 0.003 0.3 0.28 vol 0.28
raw chime2 0.35 sine 2093 -- fade t 0.003 0.35 0.33 vol 0.24
late chime1 0.1
late chime2 0.2
finish Plants/SunFlower/burst thump petals chime1 chime2
