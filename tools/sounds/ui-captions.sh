#!/usr/bin/env bash
# The level interface: the three start captions, the wave announcements, the lawn mower, and two
# button sounds (the grave button's click, the common tap).
source "$(dirname "$0")/lib.sh"

# StartReady: one low wooden drum hit with a soft tom tail, "get ready".
raw thud 0.32 sine 110 -- fade l 0.002 0.32 0.3 vol 0.9
raw tom 0.22 sine 196 -- fade l 0.002 0.22 0.2 vol 0.5
raw skin 0.02 whitenoise -- lowpass 2500 fade t 0.001 0.02 0.018 vol 0.35
finish UI/Caption/StartReady thud tom skin

# StartSet: the same drum a fourth higher, a little tighter.
raw thud 0.28 sine 146.83 -- fade l 0.002 0.28 0.26 vol 0.9
raw tom 0.2 sine 261.63 -- fade l 0.002 0.2 0.18 vol 0.5
raw skin 0.02 whitenoise -- lowpass 3000 fade t 0.001 0.02 0.018 vol 0.35
finish UI/Caption/StartSet thud tom skin

# StartPlant: a bright rising major chord (C5 E5 G5 C6) struck one after another, ringing out.
raw n1 0.7 sine 523.25 -- fade l 0.003 0.7 0.66 vol 0.5
raw n2 0.64 sine 659.26 -- fade l 0.003 0.64 0.6 vol 0.5
raw n3 0.58 sine 783.99 -- fade l 0.003 0.58 0.54 vol 0.5
raw n4 0.52 sine 1046.5 -- fade l 0.003 0.52 0.48 vol 0.55
raw shim 0.3 whitenoise -- highpass 6000 fade q 0.02 0.3 0.25 vol 0.08
late n2 0.06
late n3 0.12
late n4 0.18
late shim 0.18
finish UI/Caption/StartPlant n1 n2 n3 n4 shim

# HugeWave: a low horn swelling in, two notes a minor third apart, dark and warning.
raw h1 1.4 sawtooth 98 -- lowpass 700 fade h 0.25 1.4 0.4 vol 0.6
raw h2 1.4 sawtooth 116.54 -- lowpass 700 fade h 0.25 1.4 0.4 vol 0.45
raw sub 1.4 sine 49 -- fade h 0.3 1.4 0.5 vol 0.5
finish UI/Caption/HugeWave h1 h2 sub

# FinalWave: the horn again, then a second higher blast that falls, with a drum under it.
raw h1 0.9 sawtooth 98 -- lowpass 800 fade h 0.15 0.9 0.3 vol 0.55
raw h2 1.3 sawtooth 130.81 -- lowpass 700 fade h 0.1 1.3 0.5 vol 0.55
raw hit 0.4 sine 73.42 -- fade l 0.002 0.4 0.38 vol 0.8
late h2 0.8
late hit 0.8
finish UI/Caption/FinalWave h1 h2 hit

# graveButtonClick: a heavy stone knock, low and short, with grit.
raw stone 0.14 sine 180 -- fade l 0.001 0.14 0.13 vol 0.9
raw stonehi 0.06 sine 610 -- fade l 0.001 0.06 0.058 vol 0.3
raw grit 0.05 brownnoise -- lowpass 1800 fade t 0.001 0.05 0.045 vol 0.5
finish UI/graveButtonClick stone stonehi grit

# tap: a light fingertip tap, a single short high partial.
raw tap 0.04 sine 1800 -- fade l 0.0005 0.04 0.038 vol 0.8
raw tick 0.004 whitenoise -- highpass 3000 fade t 0.0002 0.004 0.003 vol 0.3
finish UI/tap tap tick

# lawnmower: a two-stroke engine pulling into a rattling run: a buzzing pulse with a noisy chug.
raw motor 1.6 sawtooth 38 -- lowpass 600 tremolo 19 70 fade h 0.05 1.6 0.4 vol 0.5
raw buzz 1.6 sawtooth 76 -- lowpass 1400 bend 0,600,0.4 fade h 0.05 1.6 0.4 vol 0.35
raw chug 1.6 pinknoise -- bandpass 700 400 tremolo 19 90 fade h 0.05 1.6 0.4 vol 0.3
finish UI/lawnmower motor buzz chug
