#!/usr/bin/env bash
# Seed bank and shovel: planting, digging with the shovel, lifting a seed card.
source "$(dirname "$0")/lib.sh"

# plant: a soft earthy thump (a falling sine and a puff of low noise) with a leaf rustle on top.
raw thump 0.2 sine 140/48 -- fade h 0.006 0.2 0.19 vol 0.3
raw soil 0.22 brownnoise -- highpass 60 lowpass 450 fade h 0.006 0.22 0.21 vol 0.25
grains rustle "0.04:0.03:1.4 0.07:0.05:2.2 0.11:0.02:1.6 0.135:0.04:2.4 0.19:0.03:1.7 0.225:0.05:1.4
               0.262:0.02:1.1 0.30:0.04:0.8 0.35:0.03:0.5" \
  pinknoise highpass 2200 lowpass 7500
finish UI/SeedAndShovelBank/plant thump soil rustle

# shovel: the blade scrapes across the ground, then bites into the soil.
raw scrape 0.26 whitenoise -- bandpass 2800 2.5q tremolo 53 60 fade q 0.03 0.26 0.1 vol 1.0
raw grit 0.26 sawtooth 430/350 -- bandpass 1700 2q tremolo 71 90 fade q 0.03 0.26 0.1 vol 0.3
raw bite 0.24 brownnoise -- highpass 60 lowpass 1100 tremolo 19 70 fade h 0.005 0.24 0.22 vol 0.3
raw bitethump 0.14 sine 120/55 -- fade h 0.005 0.14 0.13 vol 0.25
late bite 0.27
late bitethump 0.27
finish UI/SeedAndShovelBank/shovel scrape grit bite bitethump

# seedlift: a card leaves the bank: a light paper flick and a short swish.
raw flick 0.035 whitenoise -- highpass 1800 lowpass 9000 fade l 0.0005 0.035 0.033 vol 0.8
raw swish 0.13 pinknoise -- bandpass 3600 1.2q fade q 0.05 0.13 0.08 vol 0.6
late swish 0.012
finish UI/SeedAndShovelBank/seedlift flick swish
