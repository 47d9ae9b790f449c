#!/usr/bin/env bash
# Background music: five looping tracks rendered by our note synthesiser, given a room by sox and
# encoded to OGG. Usage: music.sh [TRACK...] (default: all).
source "$(dirname "$0")/lib.sh"

# The room and a gentle bus compressor (2:1 above -30 dB, lookahead 2 ms, so plucks and woodblocks do
# not set the level alone) run over three copies of the loop end to end, and only the middle copy is
# kept: the reverb tail of the last bar is already ringing under the first, so the loop is seamless.
loop() { # loop RESOURCE SCRIPT REVERB-ARGS...
  local resource="$1" script="$2"; shift 2
  local dry="$SOUNDS_TMP/dry.wav" wet="$SOUNDS_TMP/wet.wav" out="$SOUNDS_OUT/$resource.ogg"
  python3 "$SOUNDS_TOOLS/synth/$script" "$dry"
  local length; length="$(soxi -s "$dry")"
  sx "$dry" "$dry" "$dry" -e floating-point -b 32 "$wet" gain -8 reverb "$@" \
    compand 0.0005,0.1 3:-70,-70,-30,-30,0,-16 0 -30 0.002 highpass 25 \
    trim "${length}s" "${length}s"
  mkdir -p "$(dirname "$out")"
  # Vorbis moves peaks by a few tenths of a dB: encode, measure the decoded peak, encode again corrected.
  sx "$wet" -r 44100 -C 5 "$out" norm -14
  local peak; peak="$(sox "$out" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')"
  sx "$wet" -r 44100 -C 5 "$out" norm "$(awk "BEGIN{print -14 + (-14 - $peak)}")"
  echo "wrote ${out#"$SOUNDS_OUT/"}"
}

TRACKS=("$@")
wanted() { # no arguments: every track
  [ ${#TRACKS[@]} -eq 0 ] && return 0
  local t; for t in "${TRACKS[@]}"; do [ "$t" = "$1" ] && return 0; done
  return 1
}

# Room per track: reverberance, HF damping, room scale, stereo depth, pre-delay ms, wet gain dB.
if wanted select_card; then loop Background/Music_SelectCard music_select_card.py 45 55 70 70 12 -7; fi
if wanted day; then loop Background/Music_Day music_day.py 30 50 50 70 8 -9; fi
if wanted belt; then loop Background/Music_Belt music_belt.py 25 60 40 60 5 -10; fi
if wanted mini; then loop Background/Music_mini music_mini.py 30 50 45 70 6 -9; fi
if wanted menu; then loop Background/Music_Menu music_menu.py 35 50 55 70 8 -8; fi
