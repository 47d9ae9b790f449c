#!/usr/bin/env bash
# The walking kinds' own sounds: the flag zombie's rallying call, the horn zombie's blast, the
# newspaper zombie's angry cry and the tearing of its paper.
source "$(dirname "$0")/lib.sh"

# loadingbar_zombie: the flag is raised and the horde answers: a low drum, then three groaning
# voices rising together over a second and a half.
raw drum 0.5 sine 74/38 -- fade h 0.004 0.5 0.42 vol 0.45
raw skin 0.12 brownnoise -- lowpass 700 fade h 0.002 0.12 0.1 vol 0.6
horde() { # horde NAME PITCH-PATH VIBRATO-HZ DELAY
  raw "$1" 1.5 sawtooth "$2" -- lowpass 1000 bandpass 560 1.3q tremolo "$3" 30 fade t 0.3 1.5 0.5 vol 0.55
  late "$1" "$4"
}
horde call1 "95:135" 5 0.12
horde call2 "110:160" 5.8 0.2
horde call3 "82:118" 4.6 0.28
raw air 1.6 pinknoise -- bandpass 900 0.8q fade t 0.35 1.6 0.6 vol 0.25
late air 0.15
finish Zombies/loadingbar_zombie drum skin call1 call2 call3 air

# horm: a long, blaring horn: a brassy buzz that swells, bends up a little and dies away, with a
# fifth above it and breath on top.
raw horn 2.2 sawtooth 146:155 -- lowpass 1800 bandpass 700 0.9q tremolo 6 12 fade t 0.12 2.2 0.6 vol 1.0
raw fifth 2.2 square 219:232 -- lowpass 1200 tremolo 6 10 fade t 0.2 2.2 0.7 vol 0.35
raw blow 2.2 pinknoise -- bandpass 1300 1q fade t 0.15 2.2 0.7 vol 0.15
finish Zombies/horm horn fifth blow

# newspaper_rarrgh: the paper is gone and so is its temper: a short, hoarse roar that climbs
# and cracks, with a gasp before it.
raw gasp 0.18 pinknoise -- bandpass 1800 1.2q fade t 0.05 0.18 0.1 vol 0.4
raw roar 0.9 sawtooth 150:230 -- lowpass 1600 bandpass 640 1.1q tremolo 21 45 overdrive 8 fade t 0.05 0.9 0.35 vol 0.9
raw rasp 0.9 whitenoise -- bandpass 2200 1.4q tremolo 21 60 fade t 0.05 0.9 0.35 vol 0.3
late roar 0.16
late rasp 0.16
finish Zombies/newspaper_rarrgh gasp roar rasp

# newspaper_rip: the newspaper torn out of the zombie's hands: a quick ragged rip, then a crumple.
grains rip "0.0:0.03:0.7 0.025:0.04:0.9 0.06:0.03:0.8 0.085:0.05:1.0 0.13:0.03:0.6" whitenoise highpass 1800 lowpass 7000
grains crumple "0.22:0.02:0.5 0.26:0.03:0.4 0.3:0.02:0.45 0.35:0.03:0.3 0.41:0.02:0.25" pinknoise bandpass 2600 0.9q
raw flap 0.08 brownnoise -- lowpass 900 fade h 0.002 0.08 0.07 vol 0.3
late flap 0.17
finish Zombies/newspaper_rip rip crumple flap
