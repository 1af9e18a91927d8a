"""Heads, faces and what is worn on them."""
from drawing import *

FAIR, PEACH, HONEY, OLIVE, DEEP, PALE = "#ffe7d4", "#fbd5b5", "#ecbc8e", "#d39d6c", "#a9714a", "#f1ecf2"

# From the right temple round the chin to the left one.
JAWS = {
    "round": "C68 190 36 208 0 208S-68 190-66 138",
    "oval": "C66 182 30 211 0 211S-66 182-66 138",
    "pointed": "C66 178 24 202 0 212C-24 202-66 178-66 138",
    "square": "L62 180Q58 208 20 208H-20Q-58 208-62 180L-66 138",
    "plump": "C88 196 40 210 0 210S-88 196-66 138",
}
HEADS = [
    ("round", FAIR), ("pointed", FAIR), ("oval", HONEY), ("plump", PEACH), ("pointed", DEEP), ("round", PEACH),
    ("pointed", PEACH), ("square", HONEY), ("plump", OLIVE), ("square", DEEP), ("oval", MINT, True), ("pointed", PALE, True),
]


def head(jaw, skin, pointed_ears=False):
    """With the neck and the hands, so that they share its colour."""
    ear = shape("M60 140L100 124Q88 166 60 168", skin) if pointed_ears else oval(66, 154, 10, 13, skin)
    hand = shape("M10 314q4-14 18-11t11 14q-4 10-17 9t-12-12", skin)
    neck = shape("M-13 196v24L0 232L13 220v-24", darker(skin, 0.1))
    return neck + both(ear + hand) + shape("M-66 138C-66 44 66 44 66 138" + JAWS[jaw], skin)


def _iris(colour, rx=10, ry=13):
    return oval(0, 0, rx, ry, INK, False) + oval(0, 3, rx - 3, ry - 5, colour, False) + dot(0, 0, 4, INK) + dot(-3, -5, 3.6, WHITE)


def _lidded(colour, lid):
    return shape("M-11-4H11V3Q0 17-11 3", WHITE, False) + at(0, 3, _iris(colour), 0.68) + line(lid, width=4.5)


# The right eye, around its centre.
EYES = {
    "big": lambda c: _iris(c),
    "lashes": lambda c: _iris(c) + line("M-11-7Q0-18 13-7l4-4", width=4),
    "bead": lambda c: oval(0, 0, 6.5, 9, INK, False) + dot(-2, -3, 2.4, WHITE),
    "sharp": lambda c: _lidded(c, "M-13-1L14-7"),
    "droopy": lambda c: _lidded(c, "M-12-6Q4-8 14 1"),
    "sleepy": lambda c: _lidded(c, "M-13-3H13"),
    "smiling": lambda c: line("M-11 4Q0-12 11 4", width=4.5),
    "shut": lambda c: line("M-11-1Q0 10 11-1l4-2", width=4),
    "slit": lambda c: line("M-11 2L12-2", width=4.5),
    "wide": lambda c: ball(0, 0, 12, WHITE) + dot(0, 0, 4.5, INK),
    "squeezed": lambda c: line("M10-8L-8 1L10 8", width=4.5),
    "starry": lambda c: oval(0, 0, 11, 13, c) + star(0, 0, 9, YELLOW),
    "loving": lambda c: heart(0, 0, 14, ROSE, True),
    "dizzy": lambda c: line("M0 0q4-3 5 1t-6 6q-8-2-6-9t11-5q8 3 7 11"),
    "cat": lambda c: shape("M-12 2Q-2-16 13-5Q10 14-12 2", c) + oval(1, -1, 2.5, 8, INK, False),
}
BROWS = {
    "soft": line("M18 131q10-6 20-1"), "level": line("M17 131h22", width=4.5), "stern": line("M15 136l24-9", width=5),
    "worried": line("M16 128q10 6 23 5"), "thick": line("M18 131l20-2", width=9), "dots": oval(22, 128, 7, 4.5, INK, False),
}
MOUTHS = {
    "smile": line("M-10 180q10 10 20 0"), "flat": line("M-8 184h16"), "frown": line("M-9 187q9-9 18 0"),
    "open": shape("M-12 177h24q-1 17-12 17t-12-17", WINE) + oval(0, 189, 6, 3.5, ROSE, False),
    "grin": shape("M-17 177h34q-4 15-17 15t-17-15", WHITE), "oh": oval(0, 185, 5.5, 7, WINE),
    "cat": line("M-13 180q6 9 13 0q7 9 13 0"), "smirk": line("M-9 185q12 3 20-7"),
    "lips": shape("M-9 183q5-6 9-2q4-4 9 2q-9 10-18 0", RED, False), "wobble": line("M-13 184q4-6 9 0t9 0t9 0"),
    "tongue": shape("M0 184q0 12 7 10t3-13", ROSE) + line("M-12 180q12 8 24 0"),
    "fangs": both(shape("M5 183l4 10l4-12", WHITE)) + line("M-16 179q16 9 32 0"),
    "stitched": line("M-20 181q20 10 40 0M-12 180v9M0 182v9M12 180v9", width=2.5),
}
CHEEKS = {
    "blush": faint(0.45, both(oval(43, 174, 11, 7, ROSE, False))), "plain": "",
    "shy": faint(0.5, both(oval(41, 174, 15, 8, ROSE, False))) + both(line("M34 177l3-6m4 6l3-6m4 6l3-6", RED, 1.6)),
    "sweat": shape("M50 160q-11 16 0 17q11-1 0-17", SKY), "tears": both(line("M30 164v24", SKY, 8)),
    "lines": both(line("M18 172q6 6 6 14M42 158l6 3", width=1.8)), "shadows": faint(0.55, both(oval(28, 156, 18, 19, PURPLE, False))),
}
# Eyes (two kinds make a wink), their colour, brows, mouth, cheeks.
FACES = [
    ("lashes", BROWN, "soft smile blush"), ("bead", INK, "level smile blush"), ("big", BLUE, "soft open blush"),
    ("sharp", BROWN, "stern flat plain"), ("smiling", INK, "soft smile blush"), ("droopy", BROWN, "worried smile plain"),
    ("sleepy", GREY, "level flat plain"), ("wide", INK, "soft oh plain"), ("sharp", BLUE, "level smile plain"),
    ("shut", INK, "soft smile plain"), ("big", GREEN, "stern grin plain"), ("lashes", PURPLE, "soft lips blush"),
    ("slit", INK, "thick frown plain"), ("bead", INK, "dots cat blush"), ("squeezed", INK, "worried open shy"),
    ("big smiling", BROWN, "soft tongue blush"), ("starry", BLUE, "soft open plain"), ("sleepy", TEAL, "stern smirk plain"),
    ("loving", INK, "soft open shy"), ("dizzy", INK, "worried wobble sweat"), ("big", BROWN, "worried frown tears"),
    ("slit", INK, "dots lips blush"), ("cat", GOLD, "stern cat plain"), ("bead", INK, "thick grin plain"),
    ("lashes", ROSE, "worried smile shy"), ("shut", INK, "stern frown sweat"), ("smiling", INK, "thick smile lines"),
    ("wide", INK, "stern wobble sweat"), ("droopy", GREEN, "soft oh blush"), ("sharp", RED, "thick open plain"),
    ("cat", RED, "stern fangs plain"), ("wide", INK, "dots stitched shadows"), ("lashes", TEAL, "level flat plain"),
    ("lashes smiling", BLUE, "soft open blush"), ("droopy", PURPLE, "level lips shy"), ("smiling", INK, "thick grin plain"),
    ("sharp shut", GREEN, "stern grin plain"), ("sleepy", BROWN, "thick frown lines"), ("smiling", INK, "soft open shy"),
]


def face(eyes, colour, recipe):
    kinds = eyes.split()
    brows, mouth, cheeks = recipe.split()
    eye = lambda kind: at(28, 153, EYES[kind](colour))
    nose = faint(0.5, line("M-1 168l2 2", width=2.5))
    return CHEEKS[cheeks] + mirrored(eye(kinds[0])) + eye(kinds[-1]) + both(BROWS[brows]) + nose + MOUTHS[mouth]


def _glasses(lens, colour, tint=SKY, opacity=0.2, width=3.5):
    return both(faint(opacity, shape(lens, tint, False)) + line(lens + "M47 149l18-4", colour, width)) + line("M-9 150q9-6 18 0", colour, width)


ROUND_LENS = "M10 153a19 19 0 1 0 38 0a19 19 0 1 0-38 0"
SQUARE_LENS = "M14 140H44q5 0 5 5v16q0 6-6 6H15q-6 0-6-6V145q0-5 5-5"
UPPER_ACCESSORIES = [
    _glasses(ROUND_LENS, INK, width=3),
    dot(40, 170, 3, INK),
    _glasses(SQUARE_LENS, BLACK, width=5.5),
    both(line("M9 150v10q0 8 8 8H41q8 0 8-8V148l16-3", BLUE, 4)) + line("M-9 151h18", BLUE, 4),
    _glasses("M8 141H51Q52 170 30 170T8 141", BLACK, BLACK, 0.9),
    both("".join(dot(x, y, 1.9, WOOD) for x, y in ((30, 172), (38, 176), (44, 170), (48, 177), (22, 170)))),
    faint(0.25, shape(ROUND_LENS, SKY, False)) + line(ROUND_LENS + "M46 160q16 20 4 44", GOLD),
    _glasses("M8 154a21 14 0 1 0 42 0a21 14 0 1 0-42 0", RED, width=4),
    line("M-62 118L64 164") + shape("M12 142H46Q48 170 29 170T12 142", BLACK),
    at(0, 167, box(-19, -6, 38, 12, TAN, 5) + box(-6, -4, 12, 8, CREAM, 1, False), turn=-8),
    both(faint(0.6, star(30, 153, 26, YELLOW, True))) + line("M-8 148h16", ORANGE, 4),
    dot(-19, 193, 3, INK),
    _glasses(ROUND_LENS, PURPLE, ROSE, 0.55, 5),
]

_MOUSTACHE = "M0 172q14-4 24 10q-14 2-24-4"
BEARDS = [
    lambda c: both(shape(_MOUSTACHE, c)),
    lambda c: shape("M-11 197q11 4 22 0q0 16-11 20q-11-4-11-20", c),
    lambda c: shape("M-64 162Q-60 226 0 228Q60 226 64 162Q50 186 22 176Q20 198 0 198T-22 176Q-50 186-64 162", c) + both(shape(_MOUSTACHE, c)),
    lambda c: both(shape("M0 172q14-4 24 4q10 2 12-10q6 20-14 18q-14 0-22-6", c)),
    lambda c: both("".join(line(f"M{x} {y}v3", darker(c), 2.2) for x, y in ((5, 199), (14, 197), (23, 194), (32, 190), (40, 184), (8, 173), (17, 175)))),
    lambda c: shape("M-20 194q20 10 40 0q4 40-20 66q-24-26-20-66", c) + both(shape("M0 172q24-4 30 26q-12-18-30-20", c)),
    lambda c: both(shape("M64 150Q66 190 34 200Q30 182 48 176Q56 168 56 150", c)),
    lambda c: cord("M-19 178Q0 168 19 178Q24 206 0 207T-19 178", c, 4),
    lambda c: both(cord("M4 174q20 0 22 12t4 26", c, 2)),
    lambda c: shape("M-63 166Q-54 216 0 217T63 166Q48 200 0 201T-63 166", c),
    lambda c: shape("M-22 182q2-12 22-12t22 12l-8-2l-7 2l-7-2l-7 2l-7-2", c),
    lambda c: shape("M-26 194q26 14 52 0L22 234L0 214L-22 234", c),
]


def _earrings(drawing):
    return both(at(68, 167, drawing))


def _mask(colour, mark=""):
    return both(line("M40 170L64 148M36 198L62 168", colour, 2.5)) + shape("M-42 170Q0 158 42 170L38 198Q0 220-38 198", colour) + mark


def lower_accessories():
    """By part number."""
    beards = [beard(colour) for colour in ("#4a3830", "#e2e2e6") for beard in BEARDS]
    return dict(zip([*range(1, 21), *range(34, 38)], beards)) | {
        21: _earrings(ball(0, 2, 6, WHITE)),
        22: _earrings(cord("M0 0a11 13 0 1 0 .1 0", GOLD, 2)),
        23: _earrings(shape("M0 2q-15 24 0 26q15-2 0-26", SKY)),
        24: _mask(WHITE, line("M-26 180h52M-24 192h48", SILVER, 2)),
        25: _mask(BLACK),
        26: _mask(CREAM, oval(0, 177, 6, 4, INK) + line("M-13 186q6 9 13-2q7 11 13 2") + both(line("M22 182l12-3M22 189l11 2", width=2))),
        27: both(line("M34 172l22-5M34 178h22M34 184l20 6", BLACK, 3.5)) + dot(0, 168, 6, BLACK),
        28: shape("M-64 168Q0 156 64 168Q52 212 0 234Q-52 212-64 168", RED) + "".join(dot(x, y, 4, WHITE) for x, y in ((-30, 182), (0, 178), (30, 182), (-14, 202), (14, 202))),
        29: _earrings(line("M0 0v12", GOLD) + star(0, 20, 13, YELLOW, True)),
        30: _earrings(line("M0 0v10", GOLD) + heart(0, 17, 12, ROSE, True)),
        31: _earrings(flower(0, 8, 12, LILAC, outline=True)),
        32: _earrings(line("M0 0v8", GOLD) + shape("M0 8l9 13l-9 15l-9-15", GREEN)),
        33: _earrings(ball(0, 26, 7, WHITE) + ball(0, 14, 5.5, WHITE) + ball(0, 3, 4.5, GOLD)),
        38: _mask(RED, shape("M-26 182h52q-6 18-26 18t-26-18", WHITE) + line("M-13 182v14M0 182v18M13 182v14", width=2)),
        39: _earrings(shape("M-3 8h6l5 28h-16", RED) + ball(0, 5, 5, GOLD)),
        40: _earrings(shape("M2 4a14 14 0 1 0 9 24q-18-2-9-24", YELLOW)),
        41: line("M-52 180a10 10 0 1 0 20 0a10 10 0 1 0-20 0M33 171l18 18m0-18l-18 18", BLACK, 4),
        42: _earrings(MOTIFS["leaves"](8, 20, GREEN) + rose(0, 9, 10)),
    }


def remove_icon(accessory):
    return faint(0.35, accessory) + line("M-58 160a58 58 0 1 0 116 0a58 58 0 1 0-116 0M-41 119l82 82", RED, 9)
