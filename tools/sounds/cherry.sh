#!/usr/bin/env bash
# The cherry-bomb family: the big blast a cherry-bomb head goes off in.
source "$(dirname "$0")/lib.sh"

# CherryBomb/explode: a fireball: a sharp crack, a roaring burst of noise that opens bright and
# darkens as it rolls, and a low boom under it; brighter and longer than the potato mine's thump.
raw crack 0.06 whitenoise -- highpass 1200 fade t 0.001 0.06 0.05 vol 0.7
raw roar 1.0 whitenoise -- lowpass 3200 fade h 0.004 1.0 0.85 vol 0.8
raw rumble 1.1 brownnoise -- lowpass 300 fade h 0.01 1.1 0.9 vol 0.9
raw boom 0.8 sine 120/30 -- fade h 0.003 0.8 0.7 vol 1.0
grains embers "0.2:0.02:0.5 0.28:0.02:0.4 0.37:0.03:0.35 0.5:0.02:0.3 0.62:0.02:0.2 0.75:0.02:0.15" \
  whitenoise highpass 2500 lowpass 8000
finish Plants/CherryBomb/explode crack roar rumble boom embers
