"""A small synthesiser. A sound is a list of samples from -1 to 1; times are seconds, pitches hertz."""

import math
import random
from functools import lru_cache

RATE = 44100
TURN = 2 * math.pi


def pitch(name):
    """The frequency of a note such as 'C5' or 'F#4'."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


def times(seconds):
    return (i / RATE for i in range(round(seconds * RATE)))


def shaped(sound, attack=0.003, decay=None, release=0.02):
    """Fades in, dies away with the time constant `decay`, and fades out, so that no end clicks."""
    length = len(sound) / RATE
    return [
        sample * min(1, t / attack, (length - t) / release) * (math.exp(-t / decay) if decay else 1)
        for sample, t in zip(sound, times(length))
    ]


def tone(start, seconds, end=None, overtones=(1,), wobble=(0, 0)):
    """Glides from `start` to `end`. `wobble` is a vibrato's rate and depth."""
    end = end or start
    rate, depth = wobble
    phase, sound = 0, []
    for t in times(seconds):
        phase += TURN * start * (end / start) ** (t / seconds) * (1 + depth * math.sin(TURN * rate * t)) / RATE
        sound.append(sum(level * math.sin(n * phase) for n, level in enumerate(overtones, 1)))
    return sound


def noise(start, seconds, end=None, sharpness=1.0, seed=1):
    """Noise in a band that glides from `start` to `end`."""
    end = end or start
    source = random.Random(seed)
    low = band = 0
    sound = []
    for t in times(seconds):
        step = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - band / sharpness)
        sound.append(band)
    return normalised(sound, 1)


def tremolo(sound, rate, depth):
    return [sample * (1 - depth * (0.5 + 0.5 * math.sin(TURN * rate * i / RATE))) for i, sample in enumerate(sound)]


def mix(*parts):
    """Each part is (start, level, sound)."""
    result = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in parts)
    for start, level, sound in parts:
        for i, sample in enumerate(sound, round(start * RATE)):
            result[i] += level * sample
    return result


def normalised(sound, peak):
    scale = peak / max(map(abs, sound))
    return [sample * scale for sample in sound]


def in_a_room(sound, wet=0.2, tail=0.35):
    """Adds a soft reverberation."""
    dry = sound + [0.0] * round(tail * RATE)
    result = list(dry)
    for delay in (1309, 1637, 1811, 2251):
        feedback = 0.01 ** (delay / RATE / tail)
        line, damped = [0.0] * delay, 0
        for i, sample in enumerate(dry):
            echo = line[i % delay]
            damped += 0.4 * (echo - damped)
            line[i % delay] = sample + feedback * damped
            result[i] += wet * 0.5 * damped
    return shaped(result, attack=0.0005)


def struck(frequency, partials):
    """Something hit once. Each partial is (ratio, level, decay); those too high to be pleasant are left out."""
    return mix(*(
        (0, level, shaped(tone(frequency * ratio, decay * 5), attack=0.002, decay=decay))
        for ratio, level, decay in partials if frequency * ratio < 11000
    ))


@lru_cache
def marimba(note):
    return struck(pitch(note), [(1, 1, 0.17), (4, 0.22, 0.04), (9.2, 0.05, 0.012)])


@lru_cache
def bell(note, ring=0.16):
    return struck(pitch(note), [(1, 1, ring), (2, 0.3, ring * 0.6), (3.01, 0.12, ring * 0.35), (5.4, 0.05, 0.02)])


@lru_cache
def pluck(note, ring=0.22):
    return struck(pitch(note), [(n, 1 / n**1.6, ring / n**0.7) for n in range(1, 6)])


def pop(start, end, seconds=0.09):
    return shaped(tone(start, seconds, end, overtones=(1, 0.15)), decay=seconds / 3)


def thud(frequency, seconds=0.2):
    body = shaped(tone(frequency * 1.8, seconds, frequency * 0.6, overtones=(1, 0.4, 0.2)), decay=seconds / 4)
    return mix((0, 1, body), (0, 0.35, shaped(noise(900, 0.05, 400), decay=0.012)))


def whoosh(start, end, seconds):
    return shaped(noise(start, seconds, end, sharpness=2.5), attack=seconds * 0.45, release=seconds * 0.55)


def run(instrument, notes, gap):
    """The notes one after the other."""
    return mix(*((i * gap, 1, instrument(note)) for i, note in enumerate(notes.split())))
