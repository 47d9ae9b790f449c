#!/usr/bin/env bash
# Interface cues: a button press, pausing, collecting sun.
source "$(dirname "$0")/lib.sh"

# buttonclick: a small wooden knock: two inharmonic partials, a hollow body and a tick of noise.
raw knock 0.07 sine 1050 -- fade l 0.0005 0.07 0.068 vol 0.8
raw knockhi 0.035 sine 2630 -- fade l 0.0005 0.035 0.034 vol 0.3
raw body 0.05 sine 420 -- fade l 0.001 0.05 0.049 vol 0.45
raw tick 0.006 whitenoise -- highpass 2000 fade t 0.0003 0.006 0.005 vol 0.5
finish UI/buttonclick knock knockhi body tick

# pause: two soft notes stepping down a fifth (G5, C5), round and unhurried.
raw hi 0.26 sine 783.99 -- fade h 0.012 0.26 0.22 vol 0.7
raw hih 0.2 sine 1567.98 -- fade h 0.012 0.2 0.18 vol 0.1
raw lo 0.36 sine 523.25 -- fade h 0.012 0.36 0.32 vol 0.75
raw loh 0.28 sine 1046.5 -- fade h 0.012 0.28 0.25 vol 0.12
late lo 0.17
late loh 0.17
finish UI/pause hi hih lo loh

# sunPick: a bright two-step bell (E6 then B6, a little E7 above) with a glint of high noise.
raw b1 0.55 sine 1318.51 -- fade l 0.001 0.55 0.54 vol 0.6
raw b1p 0.2 sine 3638.9 -- fade l 0.001 0.2 0.19 vol 0.18
raw b2 0.65 sine 1975.53 -- fade l 0.001 0.65 0.64 vol 0.55
raw b2p 0.22 sine 5452.5 -- fade l 0.001 0.22 0.21 vol 0.12
raw b3 0.5 sine 2637.02 -- fade l 0.001 0.5 0.49 vol 0.25
raw glint 0.18 whitenoise -- highpass 7000 fade q 0.02 0.18 0.15 vol 0.12
late b2 0.075
late b2p 0.075
late b3 0.15
late glint 0.05
finish UI/sunPick b1 b1p b2 b2p b3 glint
