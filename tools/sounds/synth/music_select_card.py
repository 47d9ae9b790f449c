"""Music_SelectCard: calm and thoughtful, for choosing seeds. D major, 88 BPM, 12 bars.

A music box carries a slow, open melody over soft-key arpeggios, a pad and a low round bass.
The last bar's suspension resolves into the first bar, so the loop never stops breathing.
"""

from rootsynth import (Score, bars, chord_tones, main, music_box, pad, round_bass, soft_keys)

CHORDS = [["Gmaj7"], ["D/F#"], ["Em7"], ["A7sus4", "A7"],
          ["Gmaj7"], ["Bm7"], ["Em7"], ["A"],
          ["F#m7"], ["Bm7"], ["Gmaj7"], ["Asus4", "A"]]

MELODY = [
    "r:1 B4:1 D5:1 F#5:1", "E5:2 D5:1 A4:1", "B4:1.5 G4:.5 E5:2", "D5:1 C#5:1 r:2",
    "r:1 B4:1 F#5:1 A5:1", "F#5:2 E5:1 D5:1", "G5:1.5 F#5:.5 E5:1 B4:1", "E5:1 C#5:2 r:1",
    "A4:1 C#5:1 E5:1 A5:1", "F#5:2 D5:2", "B4:1 D5:1 F#5:1 E5:1", "D5:2 C#5:1 r:1",
]

ARPEGGIO = [0, 2, 1, 3, 4, 3, 2, 1]  # indexes into the four chord tones plus the octave


def render(path):
    s = Score(bpm=88, bars_count=len(CHORDS))
    s.play(music_box, bars(MELODY), vel=0.8, pan=0.15, legato=1.0)
    for bar, names in enumerate(CHORDS):
        span = 4 / len(names)
        for part, name in enumerate(names):
            beat = bar * 4 + part * span
            tones, bass = chord_tones(name, 50)
            voice = (tones + [tones[0] + 12])[:4] + [tones[0] + 12]
            for step in range(int(span * 2)):
                note = voice[ARPEGGIO[(part * 4 + step) % len(ARPEGGIO)]]
                s.play(soft_keys, [(beat + step * 0.5, 0.5, note)], vel=0.2, pan=-0.3, legato=1.4)
            for i, note in enumerate(tones[:4]):
                s.play(pad, [(beat, span, note + 12)], vel=0.12, pan=-0.6 + 0.4 * i, legato=1.0)
            _, low = chord_tones(name, 38)
            s.play(round_bass, [(beat, span * 0.85, low)], vel=0.45, legato=1.0)
    s.track.write(path)


if __name__ == "__main__":
    main(render)
