#!/usr/bin/env bash
# The nut and potato family: the potato mine arming and going off, and the lobbed potato's launch.
source "$(dirname "$0")/lib.sh"

# PotatoMine/arm: the potato pushes out of the earth: a soft rising 'bloop' over a rustle of soil,
# then two quick beeps of its light coming on.
raw bloop 0.22 sine 140/420 -- fade h 0.01 0.22 0.12 vol 0.8
grains soil "0:0.04:0.8 0.03:0.03:0.6 0.07:0.05:0.7 0.12:0.03:0.4 0.16:0.04:0.3" \
  brownnoise highpass 150 lowpass 2400
raw beep1 0.05 square 1320 -- lowpass 3500 fade t 0.003 0.05 0.03 vol 0.18
raw beep2 0.05 square 1320 -- lowpass 3500 fade t 0.003 0.05 0.03 vol 0.18
late beep1 0.26
late beep2 0.34
finish Plants/PotatoMine/arm bloop soil beep1 beep2

# PotatoMine/explode: a deep muffled thump of earth with a crackle of clods and a wet, mashy tail;
# rounder and lower than the cherry bomb, since it is a crush, not a fireball.
raw boom 0.7 sine 95/32 -- fade h 0.004 0.7 0.6 vol 1.0
raw body 0.6 brownnoise -- lowpass 500 fade h 0.005 0.6 0.5 vol 0.9
raw crack 0.08 whitenoise -- bandpass 1800 0.7q fade t 0.001 0.08 0.07 vol 0.5
grains clods "0.06:0.03:0.7 0.11:0.02:0.5 0.17:0.04:0.6 0.24:0.03:0.4 0.31:0.03:0.3 0.4:0.02:0.2" \
  brownnoise highpass 200 lowpass 2600
raw mash 0.3 pinknoise -- lowpass 1100 tremolo 22 60 fade h 0.02 0.3 0.2 vol 0.3
late mash 0.12
finish Plants/PotatoMine/explode boom body crack clods mash

# fire: a potato lobbed from a catapult arm: a woody creak-and-whump with a short whoosh after it.
raw whump 0.14 sine 210/90 -- fade h 0.003 0.14 0.12 vol 0.8
raw creak 0.05 sawtooth 330/250 -- lowpass 1500 fade t 0.002 0.05 0.04 vol 0.25
raw whoosh 0.26 pinknoise -- bandpass 900 0.6q fade h 0.05 0.26 0.18 vol 0.45
late whoosh 0.04
finish Plants/fire whump creak whoosh
