"""Hairstyles: a crown and a fringe in the front layer, and for some a second layer behind the body."""
import math

from drawing import *

NATURAL = ("#7a4a2e", "#3b3540", "#e8c268", "#c9ccd8")
WARM = ("#3b3540", "#8a5634", "#c9603a", "#f0d590")
COOL = ("#4b3630", "#39466f", "#b7a5d8", "#dba55e")
VIVID = ("#a0623a", "#35323c", "#f2a6b8", "#7fb9d8")

# Each runs from the right temple, (58, 136), to the left one.
FRINGES = {
    "blunt": "L57 126Q40 121 24 122L21 108L17 122Q-8 120-28 122L-31 110L-34 123L-57 126",
    "centre": "Q34 126 0 88Q-34 126-58 136",
    "side": "Q42 118 30 92Q6 128-58 136",
    "tufts": "Q48 126 44 108Q36 124 22 128Q24 116 19 106Q8 126-8 130Q-9 116-14 106Q-22 122-34 126L-42 108Q-48 126-58 136",
    "spikes": "L48 108L38 126L27 104L13 126L2 102L-12 126L-24 104L-38 125L-47 108",
    "swept": "Q56 108 44 98Q0 88-44 98Q-56 108-58 136",
    "peak": "Q54 116 50 96Q20 90 0 106Q-20 90-50 96Q-54 116-58 136",
    "crop": "L54 110Q0 100-54 110",
    "curls": "q-16-2-14-18q-18 8-24-8q-20 14-36-1q-12 16-28 8q2 16-14 19",
    "slant": "Q50 116 46 100Q22 132-22 136L-14 124Q-36 142-58 146",
    "curtain": "Q48 132 42 116Q38 128 24 130Q8 116 4 94Q-6 120-26 130Q-36 126-41 114Q-48 130-58 136",
}


def _rim(count, rx, ry):
    angles = (math.pi * (1 - n / count) for n in range(count + 1))
    return [(rx * math.cos(angle), 132 - ry * math.sin(angle)) for angle in angles]


def _spiky(count, reach, lean=0):
    points = zip(_rim(count, 73, 72)[1:], _rim(count * 2, 73 + reach, 72 + reach * 1.3)[1::2])
    return "L-73 132" + "".join(f"L{tip[0] + lean:.0f} {tip[1]:.0f}L{x:.0f} {y:.0f}" for (x, y), tip in points)


def _curly(count, rx, ry):
    radius = math.pi * rx / count * 0.58
    return f"L{-rx} 132" + "".join(f"A{radius:.0f} {radius:.0f} 0 0 1 {x:.0f} {y:.0f}" for x, y in _rim(count, rx, ry)[1:])


# Each runs from above the left ear over the head to above the right one.
CROWNS = {
    "round": "C-78 76-44 54 0 54S78 76 75 132",
    "close": "C-72 84-42 62 0 62S72 84 69 132",
    "full": "C-88 70-48 46 0 46S88 70 82 132",
    "flat": "L-68 62Q-66 46-50 46H50Q66 46 68 62L72 132",
    "quiff": "C-76 96-68 76-54 68C-66 30 20 14 56 44Q66 54 60 70Q76 92 72 132",
    "parted": "C-80 74-40 44 20 58Q30 50 44 58C70 70 78 98 74 132",
    "crest": "C-72 92-56 74-30 66L-26 36L-12 52L0 18L12 52L26 36L30 66C56 74 72 92 69 132",
    "spiky": _spiky(9, 16),
    "wild": _spiky(7, 30),
    "windy": _spiky(8, 13, lean=20),
    "bristly": _spiky(17, 6),
    "curly": _curly(9, 76, 74),
    "afro": _curly(12, 94, 98),
}

# The right lock, from where the crown ends down to its tip and up to the temple.
SIDES = {
    "short": [(70, 134), (64, 138), (62, 150), (59, 146)],
    "burns": [(69, 136), (65, 142), (60, 172), (54, 166)],
    "cheek": [(78, 164), (60, 186), (62, 170), (61, 152)],
    "bob": [(90, 196), (54, 204), (63, 180), (61, 156)],
    "flick": [(74, 176), (96, 188), (56, 204), (60, 156)],
    "long": [(80, 200), (62, 250), (54, 210), (61, 160)],
    "blunt": [(77, 170), (76, 208), (56, 210), (57, 204)],
}


def _front(colour, crown, fringe, side):
    bend, tip, back, inner = SIDES[side]
    right = "Q{} {} {} {}Q{} {} {} {}L58 136".format(*bend, *tip, *back, *inner)
    left = "L-58 136L{} {}Q{} {} {} {}Q{} {} ".format(*(v for x, y in (inner, back, tip, bend) for v in (-x, y)))
    edge = {"close": 69, "crest": 69, "full": 82, "afro": 94}.get(crown, 74)
    outline = f"M{-edge} 132{CROWNS[crown]}{right}{FRINGES[fringe]}{left}{-edge} 132"
    return shape(outline, colour) + line("M-48 90q10-14 26-18m10-2h8", lighter(colour, 0.4), 5)


def _braid(c, x, y, links, drift=0):
    knots = "".join(oval(x + drift * n, y + 19 * n, 15 - n, 13, c) for n in reversed(range(links)))
    x, y = x + drift * links, y + 19 * links - 8
    return shape(f"M{x} {y}q-14 14 0 28q14-14 0-28", c) + knots + ball(x, y, 5, RED)


def _tail(c, d, strand):
    return shape(d, c) + line(strand, darker(c), 2.5)


# Drawn in the colour `c`, behind the body.
BACKS = {
    "straight": lambda c: shape("M-72 120Q-92 220-86 290H86Q92 220 72 120", c),
    "shoulder": lambda c: shape("M-74 120Q-94 200-76 234H76Q94 200 74 120", c),
    "wavy": lambda c: shape("M-72 120q-24 40-12 62q-24 26-8 50q-22 34 6 58H86q28-24 6-58q16-24-8-50q12-22-12-62", c),
    "flared": lambda c: shape("M-72 120Q-80 210-118 250L-92 248L-104 278H104L92 248L118 250Q80 210 72 120", c),
    "floor": lambda c: shape("M-72 120Q-100 240-124 330Q0 350 124 330Q100 240 72 120", c),
    "nape": lambda c: shape("M-68 130Q-72 200-88 222L-62 216L-58 236H58L62 216L88 222Q72 200 68 130", c),
    "pony": lambda c: _tail(c, "M30 66C110 20 136 110 112 190Q106 226 122 252C60 232 84 150 60 110", "M92 90q18 50 0 110"),
    "twin": lambda c: both(_tail(c, "M54 80C120 50 138 150 122 220Q116 252 100 276C78 220 96 150 62 116", "M102 110q14 60 2 120")),
    "low": lambda c: both(_tail(c, "M56 170C104 170 116 240 98 290C70 262 70 220 50 200", "M84 204q12 30 10 56")),
    "braids": lambda c: both(_braid(c, 70, 190, 5, drift=5)),
    "braid": lambda c: _braid(c, -68, 186, 6, drift=-6),
    "drills": lambda c: both("".join(oval(96, 130 + 26 * n, 27 - 4 * n, 18, c) for n in reversed(range(6)))),
    "loops": lambda c: both(cord("M64 110C130 110 124 214 92 214S62 170 64 150", c, 17)),
    "ringlets": lambda c: both("".join(ball(x, y, 23, c) for x, y in ((84, 262), (92, 228), (60, 220), (84, 192), (76, 156)))),
}

# Drawn in the front layer, before the crown.
UNDER = {
    "bun": lambda c: ball(0, 42, 29, c) + line("M-14 34q14-12 26 2", darker(c), 2.5),
    "buns": lambda c: both(ball(60, 62, 26, c) + line("M52 52q14-6 20 8", darker(c), 2.5)),
    "lowbun": lambda c: ball(82, 176, 22, c),
    "knot": lambda c: shape("M-9 64L-13 30Q0 18 13 30L9 64", c) + box(-12, 44, 24, 9, WHITE),
    "sprout": lambda c: shape("M0 58Q-6 22 32 24Q8 32 10 58", c),
    "pigtails": lambda c: both(shape("M66 104Q108 82 114 136Q98 122 92 140Q86 124 68 124", c)),
    "sidetail": lambda c: _tail(c, "M-50 72C-112 46-122 130-98 190C-84 160-86 130-64 116", "M-92 92q-12 30-6 60"),
    "rolls": lambda c: both(shape("M50 76C118 50 122 160 64 140", c)) + oval(0, 42, 36, 24, c),
    "horns": lambda c: both(shape("M36 68Q70 52 62 16Q96 52 62 92", WINE)),
}

# Drawn last.
OVER = {
    "band": lambda c: cord("M-70 116C-62 58 62 58 70 116", RED, 8),
    "bow": lambda c: bow(44, 68, ROSE, 1.3, 25),
    "bigbow": lambda c: bow(0, 50, WINE, 2),
    "ties": lambda c: both(bow(66, 86, RED, 0.8, 55)),
    "pin": lambda c: cord("M36 104l20 8M40 94l20 8", YELLOW, 3),
    "flower": lambda c: flower(-56, 92, 19, PINK, outline=True),
    "comb": lambda c: cord("M30 70L88 40", GOLD, 3) + ball(84, 42, 8, RED) + flower(-54, 84, 15, WHITE, outline=True),
    "beret": lambda c: box(6, 28, 6, 12, WINE) + shape("M-66 84C-90 30 70 14 80 72Q76 88 60 84Q0 66-66 84", WINE),
    "cap": lambda c: shape("M-74 104C-72 30 72 30 74 104", BLUE) + shape("M-74 104Q0 84 74 104Q0 126-74 104", NAVY) + star(0, 74, 12, WHITE),
    "beanie": lambda c: ball(0, 36, 12, CREAM) + shape("M-72 98C-72 24 72 24 72 98", PINE) + shape("M-77 92Q0 72 77 92v20Q0 92-77 112", CREAM),
    "towel": lambda c: shape("M-74 102Q0 84 74 102v17Q0 101-74 119", WHITE) + dot(0, 102, 6, RED) + bow(78, 108, WHITE, 0.9, 70),
    "strands": lambda c: line("M-30 92q4-16 12-24M0 90V66M30 92q-4-16-12-24", darker(c, 0.4), 2.5),
    "helmet": lambda c: both(cloth("M56 96L92 104L104 168L66 160", RED, ("bands", GOLD)))
    + shape("M-76 112C-76 26 76 26 76 112Q0 92-76 112", BLACK)
    + both(shape("M0 92Q56 80 52 10Q36 66 0 72", GOLD))
    + ball(0, 84, 12, RED),
    "tallhat": lambda c: shape("M-40 82Q-46 30-22 6Q16-2 30 22Q44 50 40 82Q0 70-40 82", c),
    "witch": lambda c: oval(0, 88, 112, 22, PURPLE) + shape("M-54 84L-14 8L46 14L20 28L54 84Q0 100-54 84", PURPLE) + cord("M-45 76Q0 90 45 76", ORANGE, 9),
    "crown": lambda c: shape("M-22 62L-28 26L-12 42L0 14L12 42L28 26L22 62", GOLD) + dot(0, 48, 5, RED),
    "tiara": lambda c: shape("M-36 70L-30 48L-16 58L0 36L16 58L30 48L36 70Q0 58-36 70", SILVER) + both(rose(54, 82, 12, WHITE)),
}

# For each run of four in the catalogue: colours, crown, fringe, side, then any of BACKS, UNDER and OVER.
WOMEN = [
    (NATURAL, "round blunt cheek straight"), (WARM, "round side cheek pony"), (VIVID, "round tufts cheek twin ties"),
    (NATURAL, "round centre bob"), (WARM, "full blunt bob"), (COOL, "parted side long wavy"),
    (NATURAL, "round centre short braids"), (WARM, "round blunt blunt floor flower"), (NATURAL, "round swept short bun comb"),
    (VIVID, "round tufts cheek buns"), (COOL, "parted slant cheek pin"), (WARM, "round curtain flick band"),
    (NATURAL, "round side long shoulder"), (VIVID, "round spikes short pigtails"), (COOL, "full centre long drills"),
    (WARM, "round curtain short low"), (NATURAL, "round tufts long flared bow"), (WARM, "curly curls cheek ringlets"),
    (COOL, "round side short braid"), (VIVID, "round blunt short loops"), (NATURAL, "round side flick bigbow"),
    (COOL, "full slant long straight band"), (VIVID, "round curtain bob shoulder beret"), (WARM, "parted tufts long pony sprout"),
    (COOL, "close peak short rolls comb"), (VIVID, "curly curls bob flower"), (NATURAL, "parted side short lowbun"),
]
MEN = [
    (WARM, "round tufts short"), (NATURAL, "spiky spikes short"), (WARM, "parted side short"), (COOL, "round centre cheek"),
    (NATURAL, "close crop short"), (WARM, "close peak burns strands"), (VIVID, "wild spikes burns"), (NATURAL, "full blunt short"),
    (WARM, "curly curls short"), (COOL, "quiff swept burns"), (NATURAL, "flat crop burns"), (WARM, "close swept short knot"),
    (VIVID, "windy slant short"), (NATURAL, "afro curls burns"), (WARM, "bristly spikes short towel"), (VIVID, "crest peak short"),
    (COOL, "spiky tufts cheek nape"), (COOL, "parted slant cheek"), (NATURAL, "round tufts burns cap"), (WARM, "parted swept short strands"),
    (VIVID, "round curtain cheek sprout"), (NATURAL, "bristly peak short"), (COOL, "round side burns beanie"),
    (WARM, "close centre long bun"), (NATURAL, "windy swept short"), (COOL, "full curtain flick"), (VIVID, "curly side cheek"),
]
# By part number.
NAMED = {
    89: (BLACK, "round crop short nape helmet"), 138: (BLACK, "round centre long straight tallhat"),
    139: (BLACK, "close swept short tallhat"), 164: (ORANGE, "round tufts long wavy witch"), 197: (LILAC, "round spikes flick horns"),
    **{222 + n: (colour, "spiky side cheek sidetail") for n, colour in enumerate(NATURAL)},
    226: (BLACK, "full peak long rolls crown"), 227: (NATURAL[0], "round side cheek veil tiara"),
}
BACKS["veil"] = lambda c: faint(0.85, shape("M-50 60Q-124 170-128 316q32 22 64 0H64q32 22 64 0Q124 170 50 60", WHITE))


def draw(colour, recipe):
    """The front layer and the second one, which may be empty."""
    crown, fringe, side, *extras = recipe.split()
    layer = lambda table, c: "".join(table[name](c) for name in extras if name in table)
    return layer(UNDER, colour) + _front(colour, crown, fringe, side) + layer(OVER, colour), layer(BACKS, darker(colour, 0.12))
