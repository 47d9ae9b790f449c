#!/usr/bin/env bash
# The chompers: the jaws snapping shut on a zombie.
source "$(dirname "$0")/lib.sh"

# Chomper/bite: a wet snap of two big jaws: a hard click of teeth, a low thud of the closing mouth
# and a short squelch after it.
raw teeth 0.02 whitenoise -- bandpass 3200 1.5q fade l 0.0005 0.02 0.018 vol 0.7
raw snap 0.14 sine 210/70 -- fade h 0.002 0.14 0.12 vol 0.9
raw squelch 0.12 pinknoise -- lowpass 1200 tremolo 40 70 fade h 0.01 0.12 0.09 vol 0.35
late squelch 0.05
finish Plants/Chomper/bite teeth snap squelch

