"""A small note synthesiser for Rootstock's music and jingles (standard library only).

A Track is a stereo buffer. Notes are rendered by an instrument into a mono list and mixed in with a
pan. A looping Track wraps whatever rings past its end back onto its start, so the last bar flows into
the first with no seam; a one-shot Track grows to fit its tails instead. Output is 32-bit PCM WAV so
the shell recipes can add room, level and encode without losing detail.

Everything is deterministic: noise comes from seeded generators, and the same score always renders the
same samples.
"""

import math
import os
import random
import struct
import wave

RATE = 44100
TWO_PI = 2.0 * math.pi
# ROOTSYNTH_SOLO=pad,round_bass renders only those instruments: for balancing a mix part by part.
SOLO = set(filter(None, os.environ.get("ROOTSYNTH_SOLO", "").split(",")))

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_INDEX[letter] + shift


def freq(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def phrase(text):
    """'E5:.5 r:.5 G5:1' -> [(beat, beats, midi or None), ...] starting at beat 0."""
    out, beat = [], 0.0
    for token in text.split():
        name, length = token.split(":")
        length = float(length)
        out.append((beat, length, None if name == "r" else midi(name)))
        beat += length
    return out, beat


def bars(texts, beats_per_bar=4):
    """Joins one phrase per bar; every bar must fill exactly beats_per_bar."""
    notes = []
    for index, text in enumerate(texts):
        part, total = phrase(text)
        if abs(total - beats_per_bar) > 1e-9:
            raise ValueError(f"bar {index + 1} lasts {total} beats: {text}")
        notes += [(index * beats_per_bar + b, l, n) for b, l, n in part if n is not None]
    return notes


CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10), "dim7": (0, 3, 6, 9),
    "add9": (0, 4, 7, 14), "m9": (0, 3, 7, 10, 14),
}


def chord(name):
    """'F#m7' -> (root midi in octave 3, intervals)."""
    root = name[0]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root, rest = root + rest[0], rest[1:]
    return midi(root + "3"), CHORD_SHAPES[rest]


# ---------------------------------------------------------------- instruments
# Each takes (frequency, seconds held, velocity 0..1) and returns a mono list of samples whose
# length includes the release tail.


def _decaying_partials(f, n, partials, attack):
    out = [0.0] * n
    a_n = max(1, int(attack * RATE))
    for mult, amp, tau in partials:
        pf = f * mult
        if pf >= RATE * 0.45:
            continue
        w = TWO_PI * pf / RATE
        k = math.exp(-1.0 / (tau * RATE))
        g = amp
        for i in range(n):
            out[i] += g * math.sin(w * i)
            g *= k
    for i in range(min(a_n, n)):
        out[i] *= i / a_n
    return out


def _release(samples, held, release):
    """Fades a decaying note out from the end of its held time over `release` seconds."""
    start = int(held * RATE)
    length = int(release * RATE)
    end = min(len(samples), start + length)
    for i in range(start, end):
        x = (i - start) / length
        samples[i] *= 0.5 * (1.0 + math.cos(math.pi * x))
    del samples[end:]
    return samples


def marimba(f, held, vel):
    n = int((held + 0.6) * RATE)
    s = _decaying_partials(f, n, [(1, 1.0, 0.32), (3.93, 0.22, 0.06), (9.2, 0.06, 0.02)], 0.002)
    return _release([v * vel for v in s], held + 0.1, 0.5)


def glock(f, held, vel):
    n = int((held + 1.2) * RATE)
    s = _decaying_partials(f, n, [(1, 1.0, 0.55), (2.76, 0.35, 0.18), (5.4, 0.12, 0.07)], 0.001)
    return _release([v * vel for v in s], held + 0.3, 0.9)


def music_box(f, held, vel):
    n = int((held + 1.5) * RATE)
    s = _decaying_partials(f, n, [(1, 1.0, 0.9), (2.0, 0.18, 0.35), (3.97, 0.14, 0.12), (7.1, 0.04, 0.04)], 0.002)
    return _release([v * vel for v in s], held + 0.4, 1.1)


def soft_keys(f, held, vel):
    """A mellow electric-piano-like tone: round fundamental, a little bell on the attack."""
    n = int((held + 0.8) * RATE)
    s = _decaying_partials(f, n, [(1, 1.0, 1.4), (2, 0.28, 0.6), (3, 0.08, 0.35), (7.02, 0.05, 0.05)], 0.004)
    return _release([v * vel for v in s], held, 0.7)


_PAD_TABLE_SIZE = 4096
_PAD_TABLE = [sum(a * math.sin(TWO_PI * k * i / _PAD_TABLE_SIZE) for k, a in ((1, 1.0), (2, 0.32), (3, 0.12), (4, 0.05)))
              for i in range(_PAD_TABLE_SIZE)]


def pad(f, held, vel):
    """Two slightly detuned soft organ voices with a slow swell; sits behind everything."""
    attack, release = 0.45, 0.9
    n = int((held + release) * RATE)
    table, mask = _PAD_TABLE, _PAD_TABLE_SIZE - 1
    step_a = f * 0.9965 * _PAD_TABLE_SIZE / RATE
    step_b = f * 1.0035 * _PAD_TABLE_SIZE / RATE
    out = [table[int(step_a * i) & mask] + table[(int(step_b * i) + 1300) & mask] for i in range(n)]
    a_n, h_n, r_n = int(attack * RATE), int(held * RATE), int(release * RATE)
    for i in range(n):
        if i < a_n:
            e = 0.5 - 0.5 * math.cos(math.pi * i / a_n)
        else:
            e = 1.0
        if i >= h_n:
            e *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, (i - h_n) / r_n))
        out[i] *= e * vel * 0.5
    return out


def round_bass(f, held, vel):
    n = int((held + 0.12) * RATE)
    s = _decaying_partials(f, n, [(1, 1.0, 0.9), (2, 0.35, 0.25), (3, 0.12, 0.1)], 0.006)
    return _release([v * vel for v in s], held, 0.1)


def pluck(f, held, vel, brightness=0.5, seed=1, cutoff=None):
    """Karplus-Strong string: a burst of noise circulating through a softening, tuned delay line."""
    n = int((held + 0.15) * RATE)
    period = RATE / f
    size = max(2, int(period - 0.6))
    d = period - 0.5 - size  # the averaging filter delays half a sample; an allpass adds the rest
    c = (1.0 - d) / (1.0 + d)
    rng = random.Random(seed * 7919 + int(f * 10))
    line = [rng.random() * 2.0 - 1.0 for _ in range(size)]
    # Pre-soften the excitation so low brightness gives a rounder pluck.
    for _ in range(int((1.0 - brightness) * 8)):
        line = [0.5 * (line[i] + line[i - 1]) for i in range(size)]
    mean = sum(line) / size
    line = [x - mean for x in line]
    out = [0.0] * n
    loss = 0.5 * (0.993 + 0.006 * brightness)
    pos, prev, ap_in, ap_out = 0, 0.0, 0.0, 0.0
    for i in range(n):
        x = line[pos]
        out[i] = x
        avg = loss * (x + prev)
        prev = x
        ap_out = c * avg + ap_in - c * ap_out
        ap_in = avg
        line[pos] = ap_out
        pos += 1
        if pos == size:
            pos = 0
    for i in range(int(0.002 * RATE)):  # the raw burst is all edges: ease it in
        out[i] *= i / (0.002 * RATE)
    if cutoff:  # a gentle one-pole low-pass to take the wire off the top
        a = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
        y = 0.0
        for i in range(n):
            y += a * (out[i] - y)
            out[i] = y
    return _release([v * vel for v in out], held, 0.12)


def soft_pluck(f, held, vel):
    """A rounder, darker pluck for chords that should not poke out."""
    return pluck(f, held, vel, brightness=0.15, seed=2, cutoff=2200.0)


def reed(f, held, vel):
    """A bassoon-ish staccato reed: mostly odd harmonics with a quick nasal bloom."""
    attack, release = 0.012, 0.06
    n = int((held + release) * RATE)
    out = [0.0] * n
    for k, amp in ((1, 1.0), (2, 0.25), (3, 0.45), (4, 0.1), (5, 0.22), (7, 0.08)):
        w = TWO_PI * f * k / RATE
        if f * k > RATE * 0.45:
            continue
        for i in range(n):
            out[i] += amp * math.sin(w * i)
    a_n, h_n, r_n = int(attack * RATE), int(held * RATE), int(release * RATE)
    for i in range(n):
        e = min(1.0, i / a_n) * (0.75 + 0.25 * math.exp(-i / (0.05 * RATE)))
        if i >= h_n:
            e *= max(0.0, 1.0 - (i - h_n) / r_n)
        out[i] *= e * vel * 0.45
    return out


def flute(f, held, vel):
    """A soft breathy whistle with delayed vibrato."""
    attack, release = 0.06, 0.18
    n = int((held + release) * RATE)
    out = [0.0] * n
    rng = random.Random(int(f))
    breath = 0.0
    phase = 0.0
    h_n, r_n, a_n = int(held * RATE), int(release * RATE), int(attack * RATE)
    for i in range(n):
        t = i / RATE
        vib = 1.0 + 0.004 * min(1.0, t / 0.35) * math.sin(TWO_PI * 5.2 * t)
        phase += TWO_PI * f * vib / RATE
        breath = 0.9 * breath + 0.1 * (rng.random() * 2.0 - 1.0)
        v = math.sin(phase) + 0.12 * math.sin(2 * phase) + 0.04 * math.sin(3 * phase) + 0.25 * breath
        e = min(1.0, i / a_n)
        if i >= h_n:
            e *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, (i - h_n) / r_n))
        out[i] = v * e * vel * 0.6
    return out


# ---------------------------------------------------------------- percussion (no pitch)


def kick(vel, seed=0):
    n = int(0.28 * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 48.0 + 80.0 * math.exp(-t / 0.03)
        phase += TWO_PI * f / RATE
        out[i] = math.sin(phase) * math.exp(-t / 0.09) * vel
    for i in range(40):
        out[i] *= i / 40
    return out


def _noise_burst(vel, seconds, tau, seed, smooth, highpass, attack=0.0005):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = [0.0] * n
    low = 0.0
    prev = 0.0
    a_n = max(1, int(attack * RATE))
    for i in range(n):
        x = rng.random() * 2.0 - 1.0
        low += smooth * (x - low)
        v = low - prev * highpass
        prev = low
        out[i] = v * math.exp(-i / (tau * RATE)) * min(1.0, i / a_n) * vel
    return out


def snare(vel, seed=0):
    body = _noise_burst(1.0, 0.22, 0.06, 11 + seed, 0.6, 0.9)
    out = []
    for i, v in enumerate(body):
        t = i / RATE
        tone = 0.5 * math.sin(TWO_PI * 185.0 * t) * math.exp(-t / 0.04)
        out.append((0.7 * v + tone) * vel)
    return out


def hat(vel, seed=0):
    return _noise_burst(vel, 0.06, 0.012, 23 + seed, 1.0, 1.0)


def shaker(vel, seed=0):
    return _noise_burst(vel * 0.8, 0.09, 0.025, 37 + seed, 0.7, 0.95, attack=0.012)


def woodblock(vel, pitch=1.0):
    n = int(0.12 * RATE)
    out = [0.0] * n
    for mult, amp, tau in ((1.0, 1.0, 0.03), (2.42, 0.35, 0.012)):
        w = TWO_PI * 880.0 * pitch * mult / RATE
        for i in range(n):
            out[i] += amp * math.sin(w * i) * math.exp(-i / (tau * RATE))
    for i in range(30):
        out[i] *= i / 30
    return [v * vel * 0.8 for v in out]


# ---------------------------------------------------------------- mixing


class Track:
    def __init__(self, seconds, loop=True):
        self.loop = loop
        self.length = int(round(seconds * RATE))
        self.left = [0.0] * self.length
        self.right = [0.0] * self.length
        self._cache = {}

    def _grow(self, end):
        if end > len(self.left):
            extra = end - len(self.left)
            self.left += [0.0] * extra
            self.right += [0.0] * extra

    def mix(self, samples, at_seconds, gain=1.0, pan=0.0):
        """Adds samples starting at a time; pan -1 (left) .. 1 (right), equal power."""
        angle = (pan + 1.0) * math.pi / 4.0
        gl, gr = gain * math.cos(angle), gain * math.sin(angle)
        start = int(round(at_seconds * RATE))
        if not self.loop:
            self._grow(start + len(samples))
        pos = 0
        while pos < len(samples):
            at = (start + pos) % self.length if self.loop else start + pos
            chunk = min(len(samples) - pos, len(self.left) - at)
            piece = samples[pos:pos + chunk]
            self.left[at:at + chunk] = [a + gl * v for a, v in zip(self.left[at:at + chunk], piece)]
            self.right[at:at + chunk] = [a + gr * v for a, v in zip(self.right[at:at + chunk], piece)]
            pos += chunk

    def note(self, instrument, at_seconds, held_seconds, note, vel=0.8, pan=0.0, gain=1.0):
        if SOLO and instrument.__name__ not in SOLO:
            return
        key = (instrument, round(held_seconds, 4), note, round(vel, 3))
        if key not in self._cache:
            self._cache[key] = instrument(freq(note), held_seconds, vel)
        self.mix(self._cache[key], at_seconds, gain, pan)

    def hit(self, drum, at_seconds, vel=0.8, pan=0.0, gain=1.0, **kw):
        if SOLO and drum.__name__ not in SOLO:
            return
        key = (drum, round(vel, 3), tuple(sorted(kw.items())))
        if key not in self._cache:
            self._cache[key] = drum(vel, **kw)
        self.mix(self._cache[key], at_seconds, gain, pan)

    def write(self, path, channels=2):
        """Writes 32-bit PCM at -1 dBFS peak; the recipe sets the final level. Solo parts are
        written at one fixed gain instead, so their levels can be compared."""
        peak = max(max(abs(v) for v in self.left), max(abs(v) for v in self.right), 1e-9)
        scale = (0.05 if SOLO else 0.89 / peak) * 2147483647.0
        if channels == 1:
            frames = [int((l + r) * 0.5 * scale) for l, r in zip(self.left, self.right)]
        else:
            frames = [0] * (2 * len(self.left))
            frames[0::2] = [int(v * scale) for v in self.left]
            frames[1::2] = [int(v * scale) for v in self.right]
        with wave.open(path, "wb") as out:
            out.setnchannels(channels)
            out.setsampwidth(4)
            out.setframerate(RATE)
            out.writeframes(struct.pack(f"<{len(frames)}i", *frames))


class Score:
    """Places notes by beat on a Track: tempo, and optional swing of the off-beat eighths."""

    def __init__(self, bpm, bars_count, beats_per_bar=4, swing=0.5, loop=True, tail=0.0):
        self.spb = 60.0 / bpm
        self.beats = bars_count * beats_per_bar
        self.beats_per_bar = beats_per_bar
        self.swing = swing  # where the off-beat eighth falls inside a beat: 0.5 straight, 0.62 lilting
        self.track = Track(self.beats * self.spb + tail, loop=loop)

    def time(self, beat):
        whole = math.floor(beat)
        frac = beat - whole
        if frac < 0.5:
            frac = frac / 0.5 * self.swing
        else:
            frac = self.swing + (frac - 0.5) / 0.5 * (1.0 - self.swing)
        return (whole + frac) * self.spb

    def play(self, instrument, notes, vel=0.8, pan=0.0, gain=1.0, legato=0.9, transpose=0):
        for beat, length, note in notes:
            start = self.time(beat)
            held = (self.time(beat + length) - start) * legato
            self.track.note(instrument, start, held, note + transpose, vel, pan, gain)

    def hit(self, drum, beat, vel=0.8, pan=0.0, gain=1.0, **kw):
        self.track.hit(drum, self.time(beat), vel, pan, gain, **kw)


def place(note, low):
    """Moves a note by octaves into [low, low + 12)."""
    while note < low:
        note += 12
    while note >= low + 12:
        note -= 12
    return note


def chord_tones(name, low):
    """Chord 'Em7' or 'D/F#' as close-voiced notes from its root placed at or above `low`;
    the second value is the bass note (the slash note when there is one)."""
    name, _, over = name.partition("/")
    root, shape = chord(name)
    base = place(root, low)
    tones = [base + i for i in shape]
    bass = place(midi(over + "3") if over else root, low)
    return tones, bass


def main(render):
    """Command line for a track file: `python3 track.py OUT.wav`."""
    import sys
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} OUT.wav")
    render(sys.argv[1])
