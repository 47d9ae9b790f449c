#!/usr/bin/env bash
# Zombies: being hit, chewing, a head coming off, a body hitting the lawn, the groans.
source "$(dirname "$0")/lib.sh"

# bodyhit1/2: a blow on a soft body: a dull low thump with a short slap on top; the second is
# a little lower and wetter so alternating hits do not sound like one sample.
bodyhit() { # bodyhit NAME THUMP-HZ SLAP-HZ
  raw thump 0.14 sine "$2/$(( $2 / 2 ))" -- fade h 0.002 0.14 0.12 vol 0.9
  raw slap 0.05 pinknoise -- bandpass "$3" 1.2q fade l 0.001 0.05 0.045 vol 0.7
  raw flesh 0.1 brownnoise -- lowpass 500 fade h 0.003 0.1 0.09 vol 0.5
  finish "Zombies/$1" thump slap flesh
}
bodyhit bodyhit1 150 1700
bodyhit bodyhit2 132 1350

# chomp1/2: one bite: teeth clack, then a short wet crunch.
chomp() { # chomp NAME CLACK-HZ GRAINS
  raw clack 0.03 sine "$2" -- fade l 0.0005 0.03 0.028 vol 0.5
  raw clicknoise 0.012 whitenoise -- bandpass 3000 1q fade l 0.0003 0.012 0.011 vol 0.5
  grains crunch "$3" pinknoise highpass 500 lowpass 3200
  raw squish 0.16 brownnoise -- lowpass 800 tremolo 23 70 fade h 0.01 0.16 0.12 vol 0.4
  late squish 0.03
  finish "Zombies/$1" clack clicknoise crunch squish
}
chomp chomp1 900 "0.02:0.03:0.9 0.055:0.02:0.6 0.08:0.03:0.7 0.12:0.02:0.4"
chomp chomp2 760 "0.015:0.025:0.8 0.04:0.03:1.0 0.09:0.02:0.5 0.115:0.03:0.5 0.15:0.02:0.3"

# fallhead: a head pops off: a wet pop and a soft bump on the grass.
raw pop 0.05 sine 500/180 -- fade h 0.002 0.05 0.04 vol 0.6
raw popwet 0.04 pinknoise -- bandpass 1200 1q fade l 0.001 0.04 0.035 vol 0.4
raw bump 0.12 sine 110/60 -- fade h 0.003 0.12 0.1 vol 0.8
raw grass 0.1 pinknoise -- bandpass 2200 0.7q fade h 0.004 0.1 0.09 vol 0.25
late bump 0.3
late grass 0.3
finish Zombies/fallhead pop popwet bump grass

# zombie_falling: a body hits the lawn: a heavy low thud, grass and cloth flapping, a small settle.
raw thud 0.35 sine 85/40 -- fade h 0.003 0.35 0.3 vol 1.0
raw body 0.3 brownnoise -- lowpass 350 fade h 0.004 0.3 0.26 vol 0.7
grains cloth "0.01:0.04:0.7 0.05:0.03:0.5 0.09:0.05:0.4 0.16:0.03:0.25" pinknoise bandpass 1500 0.8q
raw settle 0.1 sine 95/55 -- fade h 0.003 0.1 0.09 vol 0.35
late settle 0.36
finish Zombies/zombie_falling thud body cloth settle

# groan1..6: a dull, breathy moan: a buzzing low voice bent in pitch, through a vowel-like band,
# with air on top. Each has its own pitch path, length and wobble.
groan() { # groan N SECONDS PITCH-PATH VIBRATO-HZ
  raw voice "$2" sawtooth "$3" -- lowpass 900 bandpass 520 1.4q tremolo "$4" 35 fade t 0.12 "$2" 0.45 vol 0.9
  raw voice2 "$2" square "$3" -- lowpass 600 fade t 0.15 "$2" 0.5 vol 0.35
  raw breath "$2" pinknoise -- bandpass 900 0.9q fade t 0.1 "$2" 0.5 vol 0.3
  finish "Zombies/groan$1" voice voice2 breath
}
groan 1 1.3 "110:95" 5
groan 2 1.1 "95:120" 6
groan 3 1.6 "120:100" 4.5
groan 4 0.9 "105:85" 7
groan 5 1.4 "90:110" 5.5
groan 6 1.2 "115:90" 6.5
