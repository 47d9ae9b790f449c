"""The end-of-level jingles, as short mono one-shots: `python3 jingles.py win|lose OUT.wav`.

win: a quick rising C major call on marimba and glockenspiel that lands on a ringing chord.
lose: a slow sighing C minor line on the whistle that sinks to a low chord.
"""

import sys

from rootsynth import (Score, chord_tones, flute, glock, kick, marimba, midi, pad, phrase, round_bass,
                       soft_keys, soft_pluck)


def chords(score, instrument, changes, low, vel, pan=0.0):
    for beat, length, name in changes:
        tones, _ = chord_tones(name, low)
        for note in tones:
            score.play(instrument, [(beat, length, note)], vel=vel, pan=pan, legato=1.0)


def basses(score, instrument, changes, vel):
    for beat, length, name in changes:
        score.play(instrument, [(beat, length, midi(name))], vel=vel, legato=0.95)


def win(path):
    s = Score(bpm=150, bars_count=1, loop=False, tail=3.0)
    tune, _ = phrase("C5:.5 E5:.5 G5:.5 C6:1 A5:.5 B5:.5 C6:2.5")
    s.play(marimba, tune, vel=0.85, legato=0.9)
    s.play(glock, tune, vel=0.25, legato=0.6, transpose=12)
    chords(s, soft_pluck, [(0, 1.5, "C"), (1.5, 1.5, "F"), (3, 0.5, "G"), (3.5, 2.5, "C")], 55, 0.45)
    basses(s, round_bass, [(0, 1.4, "C3"), (1.5, 1.4, "F2"), (3, 0.45, "G2"), (3.5, 2.5, "C2")], 0.7)
    chords(s, pad, [(3.5, 3.5, "C")], 60, 0.14)
    sparkle, _ = phrase("C6:.25 E6:.25 G6:.25 C7:1")
    s.play(glock, [(b + 3.5, l, n) for b, l, n in sparkle], vel=0.35, legato=1.0)
    s.hit(kick, 0, vel=0.5)
    s.hit(kick, 3.5, vel=0.6)
    s.track.write(path, channels=1)


def lose(path):
    s = Score(bpm=92, bars_count=1, loop=False, tail=2.0)
    tune, _ = phrase("G4:1 Eb4:1 D4:.75 F4:.25 B3:.5 C4:1.5")
    s.play(flute, tune, vel=0.8, legato=0.95)
    changes = [(0, 1, "Cm"), (1, 1, "Ab"), (2, 1.5, "G7"), (3.5, 1.5, "Cm")]
    chords(s, soft_keys, changes, 48, 0.28)
    chords(s, pad, changes, 48, 0.12)
    basses(s, round_bass, [(0, 1, "C3"), (1, 1, "Ab2"), (2, 1.5, "G2"), (3.5, 1.5, "C2")], 0.6)
    s.track.write(path, channels=1)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("win", "lose"):
        sys.exit(f"usage: {sys.argv[0]} win|lose OUT.wav")
    {"win": win, "lose": lose}[sys.argv[1]](sys.argv[2])
