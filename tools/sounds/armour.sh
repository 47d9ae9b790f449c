#!/usr/bin/env bash
# Armour and chill: blows on a plastic cone and a tin bucket, and a zombie freezing over.
source "$(dirname "$0")/lib.sh"

# conehit1/2: a blow on a hollow plastic cone: a dull, boxy knock with a short hollow ring; the
# second is a little higher so alternating hits do not sound like one sample.
conehit() { # conehit NAME KNOCK-HZ RING-HZ
  raw knock 0.08 sine "$2/$(( $2 * 2 / 3 ))" -- fade h 0.001 0.08 0.07 vol 0.8
  raw shell 0.03 pinknoise -- bandpass "$3" 2q fade l 0.0005 0.03 0.028 vol 0.7
  raw ring 0.16 sine "$3" -- bandpass "$3" 4q fade h 0.002 0.16 0.15 vol 0.25
  finish "Zombies/$1" knock shell ring
}
conehit conehit1 310 1150
conehit conehit2 345 1290

# buckethit1/2: a blow on a tin bucket: a bright clank, then metal ringing in two inharmonic
# partials that die away.
buckethit() { # buckethit NAME CLANK-HZ PARTIAL1-HZ PARTIAL2-HZ
  raw clank 0.02 whitenoise -- bandpass "$2" 1.5q fade l 0.0003 0.02 0.019 vol 0.8
  raw p1 0.4 sine "$3" -- fade h 0.001 0.4 0.38 vol 0.4
  raw p2 0.3 sine "$4" -- fade h 0.001 0.3 0.29 vol 0.25
  raw body 0.06 sine 180/120 -- fade h 0.001 0.06 0.05 vol 0.5
  finish "Zombies/$1" clank p1 p2 body
}
buckethit buckethit1 3200 1380 2290
buckethit buckethit2 2900 1240 2070

# frozen: frost grips a zombie: a crackle of ice grains over a glassy, falling shimmer.
grains frost "0:0.012:0.9 0.02:0.008:0.6 0.035:0.01:0.8 0.06:0.008:0.5 0.075:0.012:0.7 0.1:0.008:0.4
              0.12:0.01:0.5 0.15:0.008:0.3 0.18:0.01:0.3 0.22:0.008:0.2" \
  whitenoise highpass 3000 lowpass 9000
raw glass 0.4 sine 2600/1900 -- tremolo 17 40 fade h 0.01 0.4 0.36 vol 0.22
raw glass2 0.35 sine 3900/3100 -- fade h 0.01 0.35 0.3 vol 0.12
raw chill 0.35 pinknoise -- bandpass 5000 1q fade t 0.03 0.35 0.3 vol 0.2
finish Plants/frozen frost glass glass2 chill
