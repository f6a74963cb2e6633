"""The music: sixteen easy-going bars in C, for marimba, plucked chords, bass and shaker."""

from synth import RATE, bell, in_a_room, marimba, mix, noise, pluck, shaped

BEAT = 60 / 104
BAR = 4 * BEAT
SWING = 0.58  # How far into its beat an off-beat eighth falls.
PEAK = 0.2

# Root, fifth and the chord above them.
CHORDS = {
    "C": ("C3", "G2", "E4 G4 C5"),
    "Am": ("A2", "E3", "E4 A4 C5"),
    "F": ("F2", "C3", "F4 A4 C5"),
    "G": ("G2", "D3", "D4 G4 B4"),
    "Dm": ("D3", "A2", "D4 F4 A4"),
    "Em": ("E3", "B2", "E4 G4 B4"),
}

# A chord and eight eighth notes to a bar.
SCORE = """
    C   E5 .  G5 .  E5 D5 C5 .
    Am  .  A4 C5 .  E5 .  .  .
    F   F5 .  A5 .  G5 F5 E5 .
    G   D5 .  .  .  .  G4 A4 B4
    C   C5 .  E5 G5 .  E5 G5 .
    Am  A5 .  G5 E5 .  C5 .  .
    Dm  D5 .  F5 .  E5 D5 .  B4
    G   D5 .  .  .  .  .  .  .
    F   A5 .  .  G5 A5 .  C6 .
    G   B5 .  G5 .  D5 .  .  .
    Em  G5 .  .  E5 G5 .  B5 .
    Am  A5 .  E5 .  C5 .  .  .
    Dm  F5 .  E5 D5 .  F5 A5 .
    G   G5 .  .  D5 .  E5 D5 .
    C   C5 .  .  .  E5 .  G5 .
    G   .  .  .  .  .  G4 B4 D5
"""


def bar_parts(index, chord, melody):
    def at(eighth):
        return index * BAR + (eighth // 2 + eighth % 2 * SWING) * BEAT

    root, fifth, upper = CHORDS[chord]
    yield at(0), 0.75, pluck(root, 0.3)
    yield at(4), 0.55, pluck(fifth, 0.25)
    for eighth in (2, 5, 6):
        for string, note in enumerate(upper.split()):
            yield at(eighth) + string * 0.012, 0.1 if eighth == 5 else 0.16, pluck(note, 0.11)

    for eighth, note in enumerate(melody):
        yield at(eighth), 0.035 if eighth % 2 else 0.06, shaped(noise(6000, 0.06, sharpness=2, seed=eighth), 0.008, 0.018)
        if note != ".":
            yield at(eighth), 0.62, marimba(note)
            if index >= 8 and eighth % 4 == 0:
                yield at(eighth), 0.12, bell(note, 0.35)


def music():
    bars = [line.split() for line in SCORE.strip().splitlines()]
    played = in_a_room(mix(*(part for i, bar in enumerate(bars) for part in bar_parts(i, bar[0], bar[1:]))), 0.3, 0.8)

    # What rings on past the end goes under the beginning, so the loop has no seam.
    length = round(len(bars) * BAR * RATE)
    return mix((0, 1, played[:length]), (0, 1, played[length:]))
