"""Music_mini: playful and quirky, for the mini-games. F major with a few sideways steps, 108 BPM,
swung, 16 bars.

A staccato reed and a marimba trade bars like a conversation over a walking pizzicato bass and a
tick-tock of woodblocks; a Db7 and a borrowed Bbm give the tune its wink.
"""

from rootsynth import (Score, bars, chord_tones, kick, main, marimba, reed, shaker, soft_pluck, woodblock)

CHORDS = ["F", "Db7", "C7", "F", "F", "F7", "Bb", "Bbm",
          "F", "D7", "Gm", "C7", "Dm", "G7", "Gm7", "C7"]

# Odd bars belong to the reed, even bars to the marimba; the last bar they share.
REED = [
    "F3:.5 A3:.5 C4:.5 F4:.5 E4:.5 F4:.5 r:1", "r:4",
    "E4:.5 G4:.5 Bb4:.5 G4:.5 E4:.5 C4:.5 r:1", "r:4",
    "F4:.5 E4:.5 Eb4:.5 D4:.5 C4:1 A3:1", "r:4",
    "D4:.5 F4:.5 Bb4:.5 D5:.5 C5:.5 Bb4:.5 A4:1", "r:4",
    "C4:.5 C4:.5 F4:.5 A4:.5 G4:.5 F4:.5 E4:.5 F4:.5", "r:4",
    "Bb3:.5 D4:.5 G4:.5 Bb4:.5 A4:.5 G4:.5 D4:1", "r:4",
    "A3:.5 D4:.5 F4:.5 A4:.5 G#4:.5 A4:.5 r:1", "r:4",
    "Bb3:1 D4:1 F4:1 A4:1", "Bb3:.5 C4:.5 E4:.5 G4:.5 Bb4:.5 A4:.5 G4:.5 E4:.5",
]
MARIMBA = [
    "r:4", "r:.5 Ab5:.5 F5:.5 Db6:.5 B5:1 r:1",
    "r:4", "A5:.5 C6:.5 F6:.5 E6:.5 F6:1 r:1",
    "r:4", "Eb6:.5 C6:.5 A5:.5 F5:.5 Eb5:1 r:1",
    "r:4", "Db6:.5 Bb5:.5 F5:.5 Db5:.5 C5:2",
    "r:4", "F#5:.5 A5:.5 C6:.5 D6:.5 r:.5 C6:.5 A5:1",
    "r:4", "E5:.5 G5:.5 Bb5:.5 C6:.5 Db6:.5 D6:.5 E6:1",
    "r:4", "B5:.5 D6:.5 F6:.5 D6:.5 B5:1 G5:1",
    "r:.5 D6:.5 r:.5 F6:.5 r:.5 E6:.5 r:1", "r:4",
]


def render(path):
    s = Score(bpm=108, bars_count=len(CHORDS), swing=0.64)
    s.play(reed, bars(REED), vel=0.8, pan=-0.2, gain=1.6, legato=0.55)
    s.play(marimba, bars(MARIMBA), vel=0.75, pan=0.3, legato=0.7)
    for bar, name in enumerate(CHORDS):
        beat = bar * 4
        _, root = chord_tones(name, 38)
        nxt = chord_tones(CHORDS[(bar + 1) % len(CHORDS)], 38)[1]
        approach = nxt - 1 if nxt > root else nxt + 1
        for at, note in enumerate((root, root + 7, root + 12, approach)):
            s.play(soft_pluck, [(beat + at, 0.25, note)], vel=0.9, gain=1.5, legato=1.0)
        s.hit(kick, beat, vel=0.45)
        for b in range(4):
            s.hit(woodblock, beat + b, vel=0.28, gain=1.6, pan=-0.45 if b % 2 else 0.45, pitch=1.0 if b % 2 else 1.26)
        for eighth in range(8):
            if eighth % 2:
                s.hit(shaker, beat + eighth * 0.5, vel=0.22, pan=0.2, gain=2.5)
    s.track.write(path)


if __name__ == "__main__":
    main(render)
