"""Music_Menu: warm and welcoming, for the main menu. G major, 96 BPM, 8 bars.

A flute sings a simple tune over plucked chords, a pad and a walking bass, with a light shaker.
The last bar's dominant leans back into the first, so the loop runs on while the player chooses.
"""

from rootsynth import (Score, bars, chord_tones, flute, main, pad, round_bass, shaker, soft_pluck)

CHORDS = [["G"], ["Em7"], ["Cmaj7"], ["D"],
          ["G"], ["Bm7"], ["Cmaj7"], ["Dsus4", "D"]]

MELODY = [
    "D5:1 G5:1 B5:1 A5:1", "G5:2 E5:1 D5:1", "E5:1 G5:1 C6:1 B5:1", "A5:3 r:1",
    "B5:1 A5:1 G5:1 D5:1", "F#5:2 D5:1 B4:1", "C5:1 E5:1 G5:1 B5:1", "A5:2 F#5:1 r:1",
]


def render(path):
    s = Score(bpm=96, bars_count=len(CHORDS))
    s.play(flute, bars(MELODY), vel=0.6, pan=0.1, legato=0.95)
    for bar, names in enumerate(CHORDS):
        span = 4 / len(names)
        for part, name in enumerate(names):
            beat = bar * 4 + part * span
            tones, _ = chord_tones(name, 55)
            for step in range(int(span)):
                for i, note in enumerate(tones[:3]):
                    s.play(soft_pluck, [(beat + step + 0.5, 0.4, note)], vel=0.22, pan=-0.35 + 0.1 * i, legato=1.0)
            for i, note in enumerate(tones[:4]):
                s.play(pad, [(beat, span, note)], vel=0.1, pan=-0.5 + 0.33 * i, legato=1.0)
            _, low = chord_tones(name, 40)
            s.play(round_bass, [(beat, span * 0.45, low), (beat + span / 2, span * 0.45, low + 7)], vel=0.45, legato=1.0)
        for step in range(8):
            s.hit(shaker, bar * 4 + step * 0.5, vel=0.12 if step % 2 else 0.2, pan=0.4)
    s.track.write(path)


if __name__ == "__main__":
    main(render)
