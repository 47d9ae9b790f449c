"""Music_Day: light and bouncy, for a day on the lawn. C major, 116 BPM, 16 bars.

Marimba tune over an oom-pah: round bass on the beats, plucked chord stabs off them, soft kick and
shaker. The second half adds a glockenspiel an octave up and answers the tune with the bass walking.
"""

from rootsynth import (Score, bars, chord_tones, glock, kick, main, marimba, round_bass, shaker, soft_pluck,
                       woodblock)

CHORDS = ["C", "F/C", "C", "G7", "Am", "F", "D7", "G7",
          "C", "E7", "Am", "F", "Dm7", "G7", "C", "G7"]

MELODY = [
    "E5:.5 G5:.5 r:.5 G5:.5 A5:.5 G5:.5 E5:1",
    "F5:.5 A5:.5 r:.5 A5:.5 C6:.5 A5:.5 F5:1",
    "E5:.5 D5:.5 C5:.5 E5:.5 G5:1 C5:1",
    "D5:.5 E5:.5 F5:.5 D5:.5 B4:1 G4:1",
    "A4:.5 C5:.5 E5:.5 A5:.5 G5:.5 E5:.5 C5:1",
    "F5:.5 E5:.5 D5:.5 C5:.5 A4:1 C5:1",
    "D5:.5 F#5:.5 A5:.5 F#5:.5 C6:1 A5:1",
    "B5:1 G5:.5 F5:.5 D5:1 r:1",
    "C6:.75 B5:.25 A5:.5 G5:.5 E5:1 G5:1",
    "G#5:.5 B5:.5 r:.5 B5:.5 D6:1 B5:1",
    "C6:.5 B5:.5 A5:.5 E5:.5 C5:1 E5:1",
    "F5:1 A5:.5 G5:.5 F5:.5 E5:.5 D5:1",
    "D5:.5 F5:.5 A5:.5 C6:.5 A5:1 F5:1",
    "G5:.5 F5:.5 E5:.5 D5:.5 B4:1 D5:1",
    "C5:.5 E5:.5 G5:.5 C6:.5 B5:.5 G5:.5 E5:1",
    "D5:.5 r:.5 G4:.5 r:.5 B4:.5 D5:.5 F5:.5 r:.5",
]


def render(path):
    s = Score(bpm=116, bars_count=len(CHORDS), swing=0.56)
    tune = bars(MELODY)
    s.play(marimba, tune, vel=0.8, pan=0.1, legato=0.8)
    s.play(glock, [n for n in tune if n[0] >= 32], vel=0.22, pan=0.45, legato=0.5, transpose=12)
    for bar, name in enumerate(CHORDS):
        beat = bar * 4
        tones, _ = chord_tones(name, 57)
        _, root = chord_tones(name.split("/")[0], 36)
        _, low = chord_tones(name, 36)
        fifth = root + 7
        if bar < 8:
            line = [(0, low), (2, fifth)]
        else:  # the second half walks: root, fifth, octave, a step towards the next chord
            nxt = chord_tones(CHORDS[(bar + 1) % len(CHORDS)], 36)[1]
            line = [(0, low), (1, fifth), (2, root + 12), (3, nxt + 1 if nxt < root else nxt - 1)]
        for at, note in line:
            s.play(round_bass, [(beat + at, 0.8, note)], vel=0.45, legato=0.85)
        for at in (1, 3):
            for i, note in enumerate(tones[:3]):
                s.play(soft_pluck, [(beat + at, 0.35, note)], vel=0.8, pan=-0.35 + 0.1 * i, gain=1.3, legato=1.0)
        s.hit(kick, beat, vel=0.6)
        s.hit(kick, beat + 2, vel=0.45)
        for eighth in range(8):
            s.hit(shaker, beat + eighth * 0.5, vel=0.26 if eighth % 2 else 0.14, pan=0.5, gain=3.0)
        if bar % 4 == 3:
            s.hit(woodblock, beat + 3.5, vel=0.3, pan=-0.5, gain=2.0, pitch=1.0)
    s.track.write(path)


if __name__ == "__main__":
    main(render)
