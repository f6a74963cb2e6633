#!/usr/bin/env python3
"""Renders every recipe into content/sounds. Run it after changing one; the results are committed."""

import struct
import wave
from pathlib import Path

import music
from effects import EFFECTS
from synth import RATE, normalised

FOLDER = Path(__file__).resolve().parents[2] / "content" / "sounds"


def write(name, peak, sound):
    samples = [round(sample * 32767) for sample in normalised(sound, peak)]
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, len(samples), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    print(f"{name}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    for name, (peak, recipe) in EFFECTS.items():
        write(name, peak, recipe())
    write("music", music.PEAK, music.music())
