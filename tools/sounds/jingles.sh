#!/usr/bin/env bash
# End-of-level jingles (one-shot effects, so WAV like the rest): rendered by the note synthesiser,
# cut to length with a gentle fade so the last chord dies away rather than stops.
source "$(dirname "$0")/lib.sh"

jingle() { # jingle RESOURCE WHICH SECONDS FADE
  local resource="$1" which="$2" seconds="$3" fade="$4"
  python3 "$SOUNDS_TOOLS/synth/jingles.py" "$which" "$(layer "$which.full")"
  sx "$(layer "$which.full")" -e floating-point -b 32 "$(layer "$which")" gain -3 trim 0 "$seconds" \
    fade t 0.002 0 "$fade"
  finish "$resource" "$which"
}

jingle UI/winMusic win 3.6 0.9
jingle UI/loseMusic lose 3.8 0.8
