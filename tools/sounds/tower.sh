#!/usr/bin/env bash
# The tower level: the turret's shot, a weapon head clicking into place, a shop's sale and its refusal.
source "$(dirname "$0")/lib.sh"

# shoot: a turret's hollow pop, deeper and shorter than a pea head's, with a puff of air after it.
raw pop 0.07 sine 520/190 -- fade h 0.001 0.07 0.06 vol 0.9
raw thud 0.09 sine 110/70 -- fade h 0.002 0.09 0.08 vol 0.6
raw puff 0.08 pinknoise -- bandpass 1400 1.2q fade h 0.003 0.08 0.07 vol 0.35
late puff 0.01
finish Plants/Tower/shoot pop thud puff

# switch: the turret swaps heads: a wooden clack and a short ratchet of the swivel.
raw clack 0.03 whitenoise -- bandpass 1800 2q fade l 0.0005 0.03 0.027 vol 0.9
raw knock 0.06 sine 330/240 -- fade h 0.001 0.06 0.055 vol 0.5
grains ratchet "0.035:0.008:0.5 0.055:0.008:0.45 0.075:0.008:0.4" whitenoise bandpass 3200 3q
finish Plants/Tower/switch clack knock ratchet

# buy: sun spent: two bright rising chimes.
raw chime1 0.22 pluck 784 -- fade h 0.002 0.22 0.2 vol 0.7
raw chime2 0.3 pluck 1175 -- fade h 0.002 0.3 0.28 vol 0.6
late chime2 0.08
finish Plants/Tower/buy chime1 chime2

# refuse: not enough sun: a low, dull double buzz going down.
raw buzz1 0.12 square 196 -- lowpass 900 fade h 0.004 0.12 0.1 vol 0.5
raw buzz2 0.16 square 147 -- lowpass 800 fade h 0.004 0.16 0.14 vol 0.5
late buzz2 0.15
finish Plants/Tower/refuse buzz1 buzz2
