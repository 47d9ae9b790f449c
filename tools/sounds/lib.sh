# shellcheck shell=bash
# Shared by the sound recipes: where things go, and the one way every effect is finished.
# Sourced, not run. Intermediate files are 32-bit float so layering never clips before the final level.

set -euo pipefail

SOUNDS_TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SOUNDS_OUT="$(cd "$SOUNDS_TOOLS/../.." && pwd)/assets/Sounds"
SOUNDS_TMP="$(mktemp -d)"
trap 'rm -rf "$SOUNDS_TMP"' EXIT

export PYTHONDONTWRITEBYTECODE=1   # keep the synthesiser from leaving caches in the tree

command -v sox >/dev/null || { echo "sox is missing: run scripts/setup-deps" >&2; exit 1; }

# -R: sox's noise and dither repeat on every run, so a recipe always writes the same file.
# A clipped sample anywhere along the way fails the recipe.
sx() {
  local log="$SOUNDS_TMP/sox.log"
  sox -R "$@" 2>"$log" || { cat "$log" >&2; return 1; }
  if grep -qi "clipped" "$log"; then cat "$log" >&2; echo "clipping in: sox $*" >&2; return 1; fi
  grep -v "^$" "$log" >&2 || true
}

raw() { # raw NAME SECONDS SYNTH-ARGS... [-- EFFECTS...]: a float mono layer made by sox's synth
  local name="$1" seconds="$2"; shift 2
  local synth=() effects=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  effects=("$@")
  sx -n -r 44100 -c 1 -e floating-point -b 32 "$SOUNDS_TMP/$name.wav" \
    synth "$seconds" "${synth[@]}" gain -10 "${effects[@]}"   # headroom for resonant filters
}

layer() { echo "$SOUNDS_TMP/$1.wav"; }

# grains NAME "AT:LENGTH:VOL ..." NOISE [EFFECTS...]: many short bursts of one noise at hand-placed
# times, summed into one layer; irregular spacing is what makes crackle and rustle.
grains() {
  local name="$1" list="$2" noise="$3"; shift 3
  local inputs=() i=0 at len vol skip
  for g in $list; do
    IFS=: read -r at len vol <<<"$g"
    skip="$(awk "BEGIN{print $i * 0.0137}")"   # -R repeats the noise: start each grain elsewhere in it
    raw "$name.g$i" "$(awk "BEGIN{print $len + $skip}")" "$noise" -- trim "$skip" "$@" \
      fade h 0.002 "$len" "$(awk "BEGIN{print $len * 0.7}")" vol "$vol" pad "$at" 0
    inputs+=(-v 1 "$(layer "$name.g$i")")
    i=$((i + 1))
  done
  sx -m "${inputs[@]}" "$(layer "$name")"
}

late() { # late NAME SECONDS: the layer NAME delayed by SECONDS of silence
  sx "$(layer "$1")" "$SOUNDS_TMP/$1.late.wav" pad "$2" 0
  mv "$SOUNDS_TMP/$1.late.wav" "$(layer "$1")"
}

# finish OUTPUT-RESOURCE LAYER...: mixes the layers (weights come from each layer's vol), removes DC and rumble,
# closes the ends so nothing clicks, sets the peak to -6 dBFS and writes 44.1 kHz mono 16-bit WAV.
finish() {
  local resource="$1"; shift
  local out="$SOUNDS_OUT/$resource.wav" files=()
  for l in "$@"; do files+=("$(layer "$l")"); done
  mkdir -p "$(dirname "$out")"
  local mixed="$SOUNDS_TMP/mixed.wav"
  if [ ${#files[@]} -gt 1 ]; then
    sx -m "${files[@]}" "$mixed"   # -m scales every layer by 1/N; norm below sets the level
  else
    cp "${files[0]}" "$mixed"
  fi
  sx "$mixed" -r 44100 -c 1 -b 16 -e signed-integer "$out" \
    highpass 30 fade t 0.001 0 0.012 norm -6
  echo "wrote ${out#"$SOUNDS_OUT/"}"
}
