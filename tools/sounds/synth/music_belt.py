"""Music_Belt: busier and driving, for the conveyor-belt levels. A minor, 140 BPM, 16 bars.

Four-on-the-floor kick, backbeat snare and eighth hats under an octave-bouncing plucked bass and a
sixteenth-note arpeggio; a whistle doubled by a pluck carries the tune.
"""

from rootsynth import (Score, bars, chord_tones, flute, hat, kick, main, pluck, snare, soft_pluck)

CHORDS = ["Am", "Am", "F", "G", "Am", "Am", "F", "E",
          "Dm", "Dm", "Am", "Am", "F", "G", "E", "E7"]

MELODY = [
    "A4:.5 A4:.5 C5:.5 E5:1 D5:.5 C5:.5 B4:.5",
    "C5:1.5 A4:.5 r:2",
    "F4:.5 A4:.5 C5:.5 F5:1 E5:.5 D5:.5 C5:.5",
    "D5:1.5 B4:.5 G4:1 r:1",
    "A4:.5 A4:.5 C5:.5 E5:1 G5:.5 E5:.5 A5:.5",
    "G5:1.5 E5:.5 r:2",
    "F5:.5 E5:.5 D5:.5 C5:.5 A4:1 C5:1",
    "B4:1.5 G#4:.5 E4:1 r:1",
    "D5:.5 F5:.5 A5:.5 F5:.5 D5:.5 F5:.5 A5:1",
    "G5:.5 F5:.5 E5:.5 D5:.5 F5:2",
    "E5:.5 A5:.5 C6:.5 A5:.5 E5:.5 A5:.5 C6:1",
    "B5:.5 A5:.5 G5:.5 E5:.5 A5:2",
    "A5:1 G5:.5 F5:.5 E5:1 F5:1",
    "G5:1 F5:.5 E5:.5 D5:1 B4:1",
    "G#4:.5 B4:.5 E5:.5 G#5:.5 B5:1 G#5:1",
    "E5:1 D5:.5 C5:.5 B4:1 G#4:1",
]

BASS_OCTAVES = [0, 0, 12, 0, 0, 0, 12, 0]  # eighth notes: the jump keeps it running
ARPEGGIO = [0, 1, 2, 3, 2, 1, 0, 1]        # sixteenths over root, third, fifth, octave


def render(path):
    s = Score(bpm=140, bars_count=len(CHORDS))
    tune = bars(MELODY)
    s.play(flute, tune, vel=0.85, pan=0.15, legato=0.85)
    s.play(pluck, tune, vel=0.5, pan=-0.1, legato=0.6, transpose=-12)
    for bar, name in enumerate(CHORDS):
        beat = bar * 4
        tones, _ = chord_tones(name, 57)
        _, root = chord_tones(name, 33)
        for eighth, up in enumerate(BASS_OCTAVES):
            s.play(soft_pluck, [(beat + eighth * 0.5, 0.4, root + up)], vel=0.9, gain=1.3, legato=0.9)
        voice = tones[:3] + [tones[0] + 12]
        for step in range(16):
            note = voice[ARPEGGIO[step % 8]] + (12 if bar % 4 == 3 and step >= 8 else 0)
            s.play(soft_pluck, [(beat + step * 0.25, 0.2, note)], vel=0.45 if step % 4 else 0.6,
                   pan=-0.5 + 0.0625 * step, legato=0.9)
        for b in range(4):
            s.hit(kick, beat + b, vel=0.55)
        s.hit(snare, beat + 1, vel=0.45, pan=0.05, gain=2.0)
        s.hit(snare, beat + 3, vel=0.45, pan=0.05, gain=2.0)
        if bar % 4 == 3:
            s.hit(snare, beat + 3.75, vel=0.25, pan=0.05, gain=2.0, seed=1)
        for eighth in range(8):
            s.hit(hat, beat + eighth * 0.5, vel=0.35 if eighth % 2 else 0.2, pan=0.35, gain=1.0, seed=eighth % 2)
    s.track.write(path)


if __name__ == "__main__":
    main(render)
