#!/usr/bin/env bash
# The present opening: paper torn off, then a bright little chime as the plant inside appears.
source "$(dirname "$0")/lib.sh"

# Present/open: two quick rips of paper (bursts of high noise), then a rising two-note chime.
grains rip "0:0.05:0.8 0.045:0.07:1.0 0.11:0.03:0.5" \
  whitenoise highpass 1800 lowpass 7000
raw chime1 0.22 sine 1046 -- fade t 0.003 0.22 0.2 vol 0.3
raw chime2 0.3 sine 1568 -- fade t 0.003 0.3 0.28 vol 0.28
raw sparkle 0.25 sine 3136 -- tremolo 24 70 fade t 0.003 0.25 0.24 vol 0.06
late chime1 0.14
late chime2 0.22
late sparkle 0.22
finish Plants/Present/open rip chime1 chime2 sparkle
