#!/usr/bin/env bash
# The special walkers: the pole vault, the imp's yap, the little bang the imp goes up in.
source "$(dirname "$0")/lib.sh"

# pole: the vault: the pole's tip scrapes the lawn, a rising whoosh of air as the zombie swings up
# and over, and a bump as it lands on the far side.
raw scrape 0.12 pinknoise -- bandpass 2600 1.5q fade l 0.003 0.12 0.09 vol 0.4
raw whoosh 0.55 pinknoise -- bandpass 700 0.6q tremolo 2 40 fade q 0.2 0.55 0.3 vol 0.8
raw rise 0.5 sine 180/420 -- lowpass 800 fade q 0.15 0.5 0.3 vol 0.25
raw land 0.14 sine 100/50 -- fade h 0.003 0.14 0.12 vol 0.9
raw landgrass 0.1 pinknoise -- bandpass 2000 0.7q fade h 0.004 0.1 0.09 vol 0.3
late whoosh 0.06
late rise 0.1
late land 0.62
late landgrass 0.62
finish Zombies/pole scrape whoosh rise land landgrass

# Imp: a small creature's yap: two quick high nasal barks, the second bent up, with a hoarse edge.
bark() { # bark NAME SECONDS PITCH-PATH
  raw "$1" "$2" sawtooth "$3" -- lowpass 2400 bandpass 1100 1.2q tremolo 31 45 fade t 0.01 "$2" 0.05 vol 0.8
  raw "$1air" "$2" pinknoise -- bandpass 2500 1q fade t 0.01 "$2" 0.06 vol 0.3
}
bark bark1 0.16 "330:280"
bark bark2 0.22 "300:420"
late bark2 0.21
late bark2air 0.21
finish Zombies/Imp bark1 bark1air bark2 bark2air

# CarBoom: a small bang: a sharp crack, a short low boom that drops in pitch, and a puff of debris.
raw crack 0.04 whitenoise -- highpass 1500 fade l 0.0005 0.04 0.035 vol 0.8
raw boom 0.45 sine 140/38 -- fade h 0.002 0.45 0.4 vol 1.0
raw rumble 0.5 brownnoise -- lowpass 300 fade h 0.005 0.5 0.45 vol 0.7
grains debris "0.05:0.03:0.5 0.09:0.02:0.35 0.14:0.03:0.4 0.2:0.02:0.25 0.27:0.03:0.2" pinknoise bandpass 2200 0.8q
finish Zombies/CarBoom crack boom rumble debris
