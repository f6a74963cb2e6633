"""The recipe of each sound effect: its file's name, its peak level, and how it is made."""

from synth import (bell, in_a_room, marimba, mix, noise, pitch, pluck, pop, run, shaped, thud, tone, tremolo, whoosh)


def bomb_explosion():
    rumble = shaped(noise(900, 0.7, 70, sharpness=0.8), decay=0.17)
    return in_a_room(mix((0, 1, thud(70, 0.45)), (0, 0.9, rumble)))


def drone_fly():
    motor = tone(170, 0.6, 290, overtones=(1, 0.6, 0.4, 0.2, 0.1))
    return mix((0, 0.5, shaped(tremolo(motor, 38, 0.55), attack=0.12, release=0.35)), (0, 0.7, whoosh(500, 1700, 0.6)))


def duct_tape():
    return shaped(tremolo(noise(900, 0.26, 3000, sharpness=3), 70, 0.8), attack=0.02, release=0.05)


def firework_whistle():
    whistle = shaped(tone(650, 0.7, 1800, wobble=(22, 0.012)), attack=0.15, release=0.3)
    return mix((0, 0.45, whistle), (0, 1, whoosh(700, 2600, 0.7)))


def lose():
    sigh = shaped(tone(pitch("E4"), 0.7, pitch("D4"), overtones=(1, 0.35, 0.12), wobble=(6, 0.012)), 0.02, 0.35, 0.2)
    return in_a_room(mix((0, 1, run(pluck, "A4 G4 F4", 0.2)), (0.6, 0.9, sigh)))


def win():
    chord = run(lambda note: bell(note, 0.3), "C5 E5 G5 C6", 0.015)
    return in_a_room(mix((0, 1, run(marimba, "G4 C5 E5 G5 E5 G5", 0.1)), (0.66, 0.55, chord), (0.66, 0.7, pluck("C3", 0.3))), 0.3)


def confetti():
    crackles = [(0.07 + i * 0.05, 0.3 * 0.8**i, shaped(noise(3000 + i % 3 * 900, 0.03, seed=i), decay=0.008)) for i in range(8)]
    return in_a_room(mix((0, 1, pop(520, 150, 0.12)), (0, 0.6, shaped(noise(1800, 0.2, 900), decay=0.04)), *crackles))


def box_shaking():
    return mix(*((i * 0.065, 0.6 + i % 2 * 0.4, thud(210 + i % 3 * 45, 0.07)) for i in range(6)))


def open_box():
    return in_a_room(mix((0, 1, pop(200, 520, 0.12)), (0, 0.5, whoosh(700, 3500, 0.35)), (0.1, 0.4, run(bell, "E6 G6 C7", 0.06))), 0.3)


def purchase():
    return in_a_room(mix((0, 0.6, thud(260, 0.08)), (0.06, 1, run(lambda note: bell(note, 0.2), "G5 C6 E6", 0.07))))


def upgrade():
    return in_a_room(mix((0, 0.4, whoosh(400, 3000, 0.4)), (0, 1, run(bell, "C5 D5 E5 G5 A5 C6", 0.06))), 0.3)


# Sounds that come in crowds (boxes entering, icons arriving) are the quietest.
EFFECTS = {
    "bomb-explosion": (0.55, bomb_explosion),
    "collect-coin": (0.28, lambda: run(lambda note: bell(note, 0.08), "B5 E6", 0.06)),
    "container-drop": (0.45, lambda: mix((0, 1, thud(130)), (0.13, 0.3, thud(160, 0.1)))),
    "container-spawn": (0.12, lambda: pop(300, 560)),
    "drone-fly": (0.25, drone_fly),
    "duct-tape": (0.3, duct_tape),
    "extra-dock": (0.42, lambda: in_a_room(mix((0, 1, thud(170, 0.12)), (0.07, 0.9, run(marimba, "G4 D5 G5", 0.08))))),
    "firework-whistle": (0.25, firework_whistle),
    "lose": (0.42, lose),
    "match": (0.42, lambda: in_a_room(run(marimba, "E5 G5 C6", 0.055))),
    "stage-complete": (0.46, lambda: in_a_room(mix((0, 1, run(marimba, "C5 E5 G5", 0.09)), (0.3, 1, bell("C6", 0.24))), 0.3)),
    "tap": (0.35, lambda: pop(420, 760, 0.07)),
    "win": (0.52, win),
    "confetti": (0.4, confetti),
    "ui-bonus-attribute": (0.35, lambda: in_a_room(run(bell, "G5 D6 G6", 0.07), 0.3)),
    "ui-box-shaking": (0.35, box_shaking),
    "ui-card-flip": (0.28, lambda: mix((0, 1, whoosh(1200, 4200, 0.13)), (0.1, 0.5, pop(900, 700, 0.03)))),
    "ui-drop-box": (0.55, lambda: in_a_room(mix((0, 1, thud(85, 0.3)), (0, 0.25, shaped(noise(700, 0.3, 250), decay=0.08))))),
    "ui-equip-and-use": (0.35, lambda: mix((0, 0.8, thud(300, 0.06)), (0.05, 1, run(marimba, "D5 A5", 0.07)))),
    "ui-exit-button": (0.32, lambda: pop(640, 330, 0.1)),
    "ui-fill-up-premium-currency": (0.18, lambda: run(lambda note: bell(note, 0.07), "G6 D7", 0.025)),
    "ui-fill-up-standard-currency": (0.18, lambda: bell("E6", 0.05)),
    "ui-iap-purchase": (0.42, purchase),
    "ui-open-box": (0.45, open_box),
    "ui-tab-transition": (0.24, lambda: mix((0, 1, whoosh(600, 1800, 0.16)), (0.08, 0.7, pop(480, 600, 0.05)))),
    "ui-tap-button": (0.32, lambda: pop(560, 700, 0.06)),
    "ui-tap-play-button": (0.4, lambda: mix((0, 0.8, pop(400, 700)), (0.03, 1, run(marimba, "C5 G5", 0.08)))),
    "ui-upgrade": (0.42, upgrade),
}
