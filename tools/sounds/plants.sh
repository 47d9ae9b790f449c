#!/usr/bin/env bash
# Plants: being eaten, struck by an arrow, pulled out by the shovel, the pea shooter's shot.
source "$(dirname "$0")/lib.sh"

# beEated: a crunch of bites (irregular bursts of mid noise), then a gulp (a falling, rounded sine).
grains crunch "0:0.025:0.9 0.022:0.015:0.6 0.05:0.03:1.0 0.094:0.02:0.7 0.108:0.025:0.8 0.152:0.02:0.5" \
  pinknoise highpass 600 lowpass 3800 lowpass 3800
raw crunchbody 0.17 brownnoise -- highpass 80 lowpass 700 tremolo 31 80 fade h 0.004 0.17 0.12 vol 0.5
raw gulp 0.11 sine 430/140 -- fade h 0.015 0.11 0.07 vol 0.2
raw gulpwet 0.1 pinknoise -- lowpass 900 fade h 0.02 0.1 0.06 vol 0.2
late gulp 0.2
late gulpwet 0.2
finish Plants/beEated crunch crunchbody gulp gulpwet

# bow: an arrow strikes a plant: a woody thunk and a short quiver of the shaft.
raw thunk 0.12 sine 190/85 -- fade h 0.003 0.12 0.115 vol 0.9
raw wood 0.06 sine 540 -- fade l 0.0005 0.06 0.059 vol 0.45
raw hit 0.012 whitenoise -- bandpass 2500 1q fade l 0.0003 0.012 0.011 vol 0.6
raw quiver 0.28 sine 260 -- tremolo 38 100 fade t 0.004 0.28 0.27 vol 0.12
late quiver 0.01
finish Plants/bow thunk wood hit quiver

# shovelPlant: a plant pulled out: a rising cork-like pop, then loose soil crumbling off the roots.
raw pop 0.045 sine 260/950 -- fade h 0.002 0.045 0.03 vol 0.45
raw popclick 0.006 whitenoise -- bandpass 1800 1q fade t 0.0003 0.006 0.005 vol 0.4
grains crumble "0.05:0.03:0.9 0.085:0.02:0.6 0.11:0.04:0.8 0.16:0.02:0.5 0.19:0.03:0.6 0.24:0.02:0.4
                0.27:0.03:0.35 0.32:0.02:0.25 0.36:0.03:0.15" \
  brownnoise highpass 120 lowpass 2200
finish Plants/shovelPlant pop popclick crumble

# pea/shoot: a soft 'pfft' of air with a small low pop under it; heard often, so nothing sharp.
raw puff 0.085 pinknoise -- bandpass 1300 0.8q lowpass 4500 fade l 0.002 0.085 0.08 vol 0.8
raw pfpop 0.045 sine 230/105 -- fade h 0.003 0.045 0.04 vol 0.7
finish Plants/pea/shoot puff pfpop

# pea/snowShoot: the snow peas' shot: the same soft puff, lighter, with a brief glassy shimmer of ice.
raw spuff 0.08 pinknoise -- bandpass 1700 0.8q lowpass 6000 fade l 0.002 0.08 0.075 vol 0.7
raw spop 0.04 sine 300/140 -- fade h 0.003 0.04 0.035 vol 0.5
raw shimmer 0.16 sine 2900 -- tremolo 45 60 fade t 0.004 0.16 0.15 vol 0.16
raw glint 0.12 sine 4350 -- fade t 0.002 0.12 0.115 vol 0.08
late shimmer 0.015
late glint 0.03
finish Plants/pea/snowShoot spuff spop shimmer glint
