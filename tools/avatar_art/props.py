"""What stands around the figure. Decorations and food are drawn around the middle of their foot."""
from drawing import *


def _pad(colour, pattern, y=-84):
    return cloth(f"M-46 {y + 24}q-8-24 14-24H32q22 0 14 24", colour, pattern, ((-28, y + 13), (0, y + 12), (28, y + 13)))


def _animal(colour, ears):
    tail = cord("M36-14q22-6 12-34", colour, 7)
    body = box(-40, -60, 80, 60, colour, 22) + both(oval(22, -4, 13, 7, colour))
    return tail + body + both(dot(15, -36, 3.5, INK) + ears) + line("M-8-27q4 6 8 0q4 6 8 0", width=2.5)


STANDS = {
    "posts": lambda c: both(box(22, -62, 11, 56, c) + box(12, -9, 31, 9, c)) + box(-50, -64, 100, 9, c),
    "curved": lambda c: both(cord("M24-58q22 22 4 38q-4 14 14 16", c, 8)) + box(-50, -64, 100, 9, c),
    "chest": lambda c: box(-42, -62, 84, 62, c) + "".join(box(-34, y, 68, 21, lighter(c, 0.2)) + dot(0, y + 10, 3.5, GOLD) for y in (-54, -28)),
    "panel": lambda c: shape("M-34-60Q-22-30-42 0H42Q22-30 34-60", c) + flower(0, -30, 15, GOLD, c) + box(-50, -64, 100, 9, c),
    "stump": lambda c: shape("M-36-62Q-32-16-48 0H48Q32-16 36-62", c) + line("M-18-52q4 20-4 42M6-44v36M22-54q-2 20 4 34", darker(c), 2.5),
    "bamboo": lambda c: "".join(box(x, -62, 17, 62, c, 5) + line(f"M{x} {-24 - x % 14}h17", width=2) for x in (-37, -18, 1, 20)),
    "crossed": lambda c: both(cord("M-34-58L34-5", c, 8)) + ball(0, -31, 6, GOLD) + box(-50, -64, 100, 9, c),
    "cat": lambda c: _animal(c, ""),
    "books": lambda c: "".join(box(-42 + 5 * (n % 2), -16 - 15.5 * n, 78, 16, k) + line(f"M{-30 + 5 * (n % 2)} {-8 - 15.5 * n}h20", GOLD) for n, k in enumerate((c, CREAM, BLUE, WINE))),
}
ARMRESTS = [
    ("posts", WOOD, PURPLE, None), ("curved", BLACK, RED, None), ("chest", WOOD, PINE, None), ("panel", BLACK, GOLD, None),
    ("stump", BROWN, GREEN, ("leaves", MINT)), ("bamboo", GREEN, CREAM, None), ("crossed", TAN, BLUE, ("stripes", WHITE)),
    ("cat", WHITE, RED, ("dots", WHITE)), ("books", PINE, TAN, None), ("posts", RED, WHITE, ("flowers", PINK)),
    ("curved", GOLD, WINE, ("crosses", GOLD)), ("chest", RED, BLACK, ("waves", GOLD)), ("panel", WHITE, SKY, ("stars", WHITE)),
    ("crossed", BLACK, GREY, None), ("cat", ORANGE, PINE, ("waves", WHITE)), ("curved", WHITE, LILAC, ("flowers", WHITE)),
    ("bamboo", TAN, NAVY, ("crosses", WHITE)), ("stump", SILVER, ORANGE, ("leaves", RED)), ("posts", BLACK, GREEN, ("checks", BLACK)),
    ("chest", WHITE, PINK, ("hearts", ROSE)), ("panel", RED, NAVY, ("waves", SKY)), ("cat", GREY, YELLOW, ("stars", ORANGE)),
    ("panel", GOLD, ROSE, ("flowers", WHITE)), ("bamboo", PURPLE, WHITE, ("flowers", RED)), ("crossed", GOLD, WHITE, ("bands", RED)),
    ("chest", GREY, BLUE, None), ("books", ORANGE, YELLOW, ("dots", RED)),
]
NAMED_DECORATIONS = {
    12: cord("M0-70V-150", RED, 8) + line("M-3-84l6-6m-6-12l6-6m-6-12l6-6m-6-12l6-6", WHITE) + ball(0, -38, 37, GOLD)
    + line("M-36-46h72M-37-37h74M0-18v16") + dot(0, -20, 6, INK) + bow(0, -78, RED, 1.3),
    23: box(-8, -44, 16, 44, BLACK) + cloth("M-20-42L-36-150H36L20-42", RED, ("flowers", WHITE), ((-14, -130), (16, -116), (-6, -96), (6, -64)))
    + at(-38, -8, "".join(at(0, 0, oval(0, -20, 5, 14, c), turn=t) for c, t in ((GREEN, -28), (PINK, 28), (YELLOW, 0))) + ball(0, 0, 6, BLACK)),
    28: cord("M0-72q0-14 10-18", PINE, 7) + both(oval(20, -38, 31, 37, ORANGE)) + oval(0, -38, 26, 38, ORANGE)
    + both(shape("M10-42l10-16l10 16", INK)) + shape("M-28-28l12 4l6-6l10 8l10-8l6 6l12-4q-28 36-56 0", INK),
    31: line("M0-30V-150", width=5) + shape("M-38-140H38Q50-100 38-62H-38Q-28-100-38-140", WHITE) + ball(4, -101, 20, RED)
    + ball(-22, -42, 14, GOLD) + ball(22, -42, 14, TAN) + ball(0, -46, 14, GOLD) + shape("M-56-56Q-40-34 0-36T56-56Q52 0 0 0T-56-56", WINE)
    + cord("M-50-4q12-12 25 0t25 0t25 0t25 0", SKY, 6),
    32: oval(0, -6, 28, 8, BLACK) + box(-5, -92, 10, 86, BLACK) + cloth("M-18-90Q-52-130-24-166H24Q52-130 18-90", CREAM, ("flowers", ROSE), ((-14, -140), (15, -128), (-2, -108)))
    + box(-27, -172, 54, 9, BLACK) + box(-21, -94, 42, 9, BLACK),
    33: cord("M0-20Q-8-70 4-110M-2-70L-26-104", BROWN, 10) + "".join(ball(x, y, 27, PINK) for x, y in ((-26, -118), (26, -116), (0, -150), (0, -112)))
    + "".join(flower(x, y, 9, WHITE, ROSE) for x, y in ((-32, -122), (28, -112), (2, -154), (-2, -114))) + shape("M-32-24h64l-8 24h-48", NAVY),
    34: both(cord("M10-140L36-3", WOOD, 5)) + box(-42, -132, 84, 92, GOLD) + box(-34, -124, 68, 76, WHITE) + heart(0, -96, 18, ROSE)
    + line("M-22-72q6-8 11 0t11 0t11 0t11 0M-14-59h28", GREY, 2.5) + rose(-36, -130, 11, PINK) + rose(36, -44, 11),
}


def decorations():
    """By part number."""
    numbers = [n for n in range(1, 35) if n not in NAMED_DECORATIONS]
    armrests = {n: STANDS[stand](wood) + _pad(pad, pattern) for n, (stand, wood, pad, pattern) in zip(numbers, ARMRESTS)}
    return {n: at(-138, 356, drawing) for n, drawing in (armrests | NAMED_DECORATIONS).items()}


STEAM = line("M-8-62q-6-7 0-13t0-13M9-62q-6-7 0-13t0-13", SILVER)


def _plate(colour=WHITE):
    return oval(0, -9, 47, 11, colour)


def _board():
    return both(box(22, -9, 10, 9, WOOD)) + box(-47, -17, 94, 10, TAN)


def _bowl(colour, soup, toppings=""):
    return box(-15, -7, 30, 7, colour) + oval(0, -40, 41, 12, soup) + toppings + shape("M-42-40q42 20 84 0q-4 36-42 36t-42-36", colour)


def _cup(colour, drink):
    return shape("M-21-52h42v30q0 14-21 14t-21-14", colour) + oval(0, -52, 21, 6, drink)


def _glass(drink, garnish=""):
    return cord("M6-50L16-90l12-3", RED, 3) + shape("M-23-66h46L17-2H-17", WHITE) + shape("M-20-54h40L15-5H-15", drink, False) + garnish


def _berry(x, y):
    return at(x, y, shape("M0-12q12 8 8 17q-8 5-16 0q-4-9 8-17", RED) + dot(-2, 0, 1, YELLOW) + dot(3, -3, 1, YELLOW))


def _sushi(x, fish):
    return box(x - 19, -33, 38, 16, WHITE, 8) + box(x - 21, -44, 42, 14, fish, 7) + line(f"M{x - 8}-41l-3 8m12-8l-3 8", lighter(fish, 0.6), 2)


def _rice_ball(x):
    return shape(f"M{x}-62q8 0 24 34q4 14-24 14t-24-14q16-34 24-34", WHITE) + box(x - 9, -34, 18, 20, PINE, 1)


def _stack(colours, widths, height, y=-12, r=7):
    return "".join(box(-w / 2, y - height * (n + 1), w, height, c, r) for n, (c, w) in enumerate(zip(colours, widths)))


def _tray(colour, morsels):
    rows = "".join(ball(-28 + 19 * (n % 4), -46 + 15 * (n // 4), 9, c) for n, c in enumerate(morsels))
    return box(-44, -56, 88, 34, darker(colour)) + rows + box(-46, -26, 92, 26, colour)


def _skewer(y, colours):
    return at(0, y, cord("M-44 0H44", TAN, 1) + "".join(ball(-26 + 21 * n, 0, 11, c) for n, c in enumerate(colours)), turn=-14)


FOODS = [
    oval(0, -8, 34, 8, WOOD) + _cup(TEAL, GREEN) + line("M-12-38v18M0-36v20M12-38v18", MINT, 2.5) + STEAM,
    box(-8, -90, 16, 10, BLUE) + shape("M-7-80h14l11 16v58q0 5-5 5h-26q-5 0-5-5v-58", SKY) + box(-18, -48, 36, 22, WHITE, 0) + MOTIFS["waves"](0, -38, BLUE),
    oval(0, -8, 38, 8, WHITE) + cord("M20-44q20 0 14 14q-4 6-14 6", WHITE, 3) + _cup(WHITE, BROWN) + STEAM,
    _glass(ORANGE, ball(-22, -66, 12, YELLOW)),
    _bowl(BLACK, GREEN) + flower(0, -18, 8, GOLD, BLACK),
    _glass(GREEN, ball(-3, -68, 16, CREAM) + ball(-3, -87, 6, RED)),
    _plate() + shape("M-34-14V-42L34-50V-14", YELLOW) + line("M-32-28H32", WHITE, 7) + shape("M-34-42L14-62L34-50", WHITE) + _berry(10, -62),
    _board() + _rice_ball(20) + _rice_ball(-18),
    _plate(PINE) + _skewer(-42, (BROWN,) * 3) + _skewer(-24, (PINK, WHITE, GREEN)),
    _bowl(RED, TAN, line("M-26-42q8-6 16 0t16 0", YELLOW) + box(14, -64, 17, 24, PINE) + oval(-14, -46, 11, 7, WHITE) + dot(-14, -46, 4, ORANGE)) + line("M-26-20h8v-5h8v5h8v-5h8v5h8v-5h8", GOLD, 2),
    _board() + _sushi(-22, RED) + _sushi(22, ORANGE),
    _plate() + shape("M-38-14q0-30 30-28q18 4 18 30", WHITE) + shape("M-4-10q-2-26 20-24q22 4 24 22", WOOD) + dot(14, -24, 4, ORANGE) + dot(26, -18, 4, YELLOW),
    _plate(SKY) + shape("M-28-12L-19-54H19L28-12", YELLOW) + shape("M-19-54H19l3 12q-22 6-44 0", BROWN) + ball(0, -61, 7, RED),
    _plate(BLUE) + shape("M-44-56a44 44 0 0 0 88 0", GREEN) + shape("M-35-56a35 35 0 0 0 70 0", RED) + "".join(oval(x, y, 2, 3.5, INK, False) for x, y in ((-18, -46), (0, -36), (18, -46))),
    shape("M-32-40Q-26-90 0-90T32-40", WHITE) + shape("M-23-66Q-14-90 0-90T23-66q-12 10-23 0q-11 10-23 0", ROSE) + oval(0, -4, 18, 4, SKY) + shape("M-38-42h76Q30-8 0-6Q-30-8-38-42", SKY),
    _plate(BLACK) + shape("M22-32L44-48V-14", TAN) + oval(-6, -32, 34, 20, TAN) + dot(-26, -36, 3, INK) + line("M-12-44q8 12 0 24M2-40q5 8 0 16M13-38q4 6 0 12", BROWN, 2),
    _bowl(NAVY, CREAM, at(10, -50, shape("M18 0l14-9v16", RED) + box(-22, -8, 44, 16, GOLD, 8), turn=-25) + dot(-22, -42, 4, GREEN)),
    _plate() + _stack((TAN, TAN, TAN), (68, 66, 62), 14) + shape("M-24-54h48q0 18-8 8q-8 20-14 2q-20 8-26-10", WOOD) + box(-8, -62, 16, 9, YELLOW),
    _stack((TAN, BROWN, YELLOW, GREEN), (70, 76, 72, 78), 10, -2, 5) + shape("M-36-42q0-32 36-32t36 32", TAN) + line("M-14-60h3M4-64h3M16-54h3", CREAM),
    _plate(PINK) + oval(0, -36, 36, 26, TAN) + oval(0, -40, 32, 20, ROSE) + oval(0, -42, 10, 6, CREAM) + line("M-22-44l4-3M16-50l5 2M-8-28h5M18-34l4-3", WHITE, 2.5),
    shape("M-19-46L0 0L19-46", TAN) + _stack((WHITE,) * 3, (48, 38, 22), 13, -44) + line("M-10-38L6-14M4-40l6 10", WOOD, 2),
    shape("M-48-26h96l-10 24h-76", TAN) + "".join(ball(x, -34, 15, WOOD) + line(f"M{x - 8}-38l5-4l5 5l5-4", CREAM, 2.5) for x in (-27, 27, 0)),
    _plate() + shape("M-40-16Q-30-52 0-50T40-16Q0-6-40-16", YELLOW) + line("M-16-36l8-7l6 10l8-10l8 9", RED, 5) + line("M0-50V-82", width=2) + shape("M0-82l22 7l-22 8", BLUE),
    _bowl(WOOD, TAN, ball(-18, -48, 16, ORANGE) + ball(18, -48, 16, ORANGE) + ball(0, -64, 16, ORANGE) + star(0, -76, 5, PINE)),
    _plate(BLACK) + oval(0, -22, 36, 10, WOOD) + oval(0, -29, 31, 7, WINE) + shape("M-37-31Q-30-54 0-54T37-31Q0-22-37-31", WOOD),
    oval(0, -4, 20, 4, SKY) + box(-3, -20, 6, 16, SKY) + ball(-11, -70, 14, GREEN) + ball(11, -70, 14, PINK) + _berry(0, -86) + cloth("M-26-64h52Q22-18 0-18T-26-64", CREAM, ("bands", BROWN)),
    _plate() + shape("M-42-16L26-62Q44-44 40-14", YELLOW) + cord("M26-60Q44-42 39-16", TAN, 6) + dot(-6, -26, 6, RED) + dot(18, -40, 6, RED) + dot(20, -22, 4, GREEN),
    _plate(MINT) + "".join(box(x - 18, y - 10, 36, 20, c, 9) + line(f"M{x - 17} {y}h34", WHITE, 4) for x, y, c in ((-20, -22, PINK), (20, -22, YELLOW), (0, -43, LILAC))),
    _tray(BLACK, (WHITE,) * 4) + both(box(3, -54, 37, 27, WOOD) + line("M14-50v19M28-50v19", BROWN, 2.5)) + line("M-38-13h76", RED),
    shape("M-26 0l6-22h40l6 22", TAN) + dot(0, -11, 5, BROWN) + box(-42, -29, 84, 8, TAN) + _stack((WHITE, WHITE), (70, 52), 21, -29, 11) + ball(0, -80, 11, ORANGE) + MOTIFS["leaves"](9, -90, PINE),
    _plate(GOLD) + cord("M20-44q24-4 18 14q-4 10-16 10", WHITE, 3) + cord("M-22-26q-14-4-18-24", WHITE, 6) + ball(0, -64, 5, GOLD) + oval(0, -36, 28, 25, WHITE) + rose(0, -35, 9, ROSE),
    box(-42, -24, 84, 24, TAN) + line("M-42-12h84", WOOD) + both(shape("M2-24q-4-26 19-32q23 6 19 32", WHITE) + line("M21-54l-6 11M21-54l6 11", SILVER, 2)) + STEAM,
    _plate(NAVY) + "".join(oval(x, -28, 21, 16, PINK) + shape(f"M{x - 14}-14q-6-26 22-30q10 22-22 30", GREEN) for x in (-20, 20)),
    _plate(WOOD) + shape("M-42-14L-20-60L2-14", WHITE) + line("M-20-46v30", GREEN, 6) + shape("M-2-14L20-60L42-14", WHITE) + line("M20-46v30", YELLOW, 6),
    "".join(cord(f"M{x}-36l{x / 3:.0f} {y}", YELLOW, 5) for x, y in ((-18, -28), (18, -30), (-9, -40), (9, -36), (0, -44))) + shape("M-28-48q28 14 56 0L22 0H-22", RED) + star(0, -20, 11, YELLOW),
    _plate(GREY) + "".join(at(x, -28, shape("M-16 12Q-18-18 0-18T16 12", CREAM) + line("M-7-16v9M0-18v10M7-16v9", TAN, 2), turn=18) for x in (26, 0, -26)),
    _plate() + ball(0, -40, 30, TAN) + ball(0, -40, 23, YELLOW) + line("M0-40q6-4 8 2t-8 11q-14-2-12-14t16-10", WHITE, 6),
    _board() + at(0, -34, oval(0, 0, 42, 16, PURPLE) + oval(24, 0, 13, 13, YELLOW), turn=-10) + STEAM,
    _tray(BLACK, (RED, YELLOW, PINK, BLACK, GREEN, ORANGE, WHITE, GOLD)) + flower(-22, -13, 8, GOLD, RED) + line("M0-8q10-14 32-8", GOLD, 2.5),
    shape("M-30 0l8-16h44l8 16", BLACK) + "".join(shape(f"M-44 {y}l44 9l44-9v-13l-44-9l-44 9", c) for y, c in ((-24, GREEN), (-37, WHITE), (-50, PINK))) + line("M-44-63l44 9l44-9M0-54v39", width=2),
    _tray(SKY, (WHITE, WHITE, YELLOW, GREEN, WHITE, RED, WOOD, ORANGE)) + heart(0, -13, 9, WHITE),
    _plate(SILVER) + _stack((WHITE,) * 3, (76, 56, 36), 22, r=4) + line("M-36-27q9 9 18 0t18 0t18 0t18 0M-26-49q9 9 17 0t18 0t17 0", PINK) + heart(0, -87, 11, ROSE, True),
]


def food(drawing):
    return at(146, 390, drawing)


CUTS = {
    "square": "M-84 322Q0 314 84 322Q104 344 114 372Q0 388-114 372Q-104 344-84 322",
    "round": "M-112 350a112 32 0 1 0 224 0a112 32 0 1 0-224 0",
    "scalloped": "M-80 324Q0 310 80 324q36 2 26 22q22 22-18 26q-14 16-46 8q-42 12-84 0q-32 8-46-8q-40-4-18-26q-10-20 26-22",
}
RIM_SPOTS = ((-92, 356), (-66, 368), (-34, 372), (0, 373), (34, 372), (66, 368), (92, 356), (-50, 340), (0, 342), (50, 340))
CUSHIONS = [
    ("square", PURPLE), ("square", RED), ("square", NAVY, ("crosses", WHITE)), ("round", TAN, ("bands", BROWN)), ("square", PINE, ("waves", MINT)),
    ("round", PINK, ("dots", WHITE)), ("square", GOLD, ("flowers", WHITE)), ("scalloped", SKY), ("square", WHITE, ("stripes", BLUE)),
    ("round", GREEN, ("leaves", YELLOW)), ("square", ORANGE, ("checks", BROWN)), ("scalloped", ROSE, ("hearts", WHITE)), ("round", NAVY, ("stars", YELLOW)),
    ("square", BLACK, ("flowers", RED)), ("scalloped", WHITE), ("square", SKY, ("waves", WHITE)), ("round", RED, ("checks", BLACK)),
    ("scalloped", YELLOW, ("dots", ORANGE)), ("square", LILAC, ("flowers", PURPLE)), ("round", TEAL, ("stripes", WHITE)), ("square", GREY, ("checks", BLACK)),
    ("scalloped", PURPLE, ("stars", GOLD)), ("square", CREAM, ("leaves", RED)), ("round", ORANGE, ("stars", WHITE)), ("scalloped", MINT, ("flowers", WHITE)),
    ("square", WINE, ("crosses", GOLD)), ("round", WHITE, ("dots", BLACK)), ("square", GREEN, ("checks", BLACK)), ("scalloped", BROWN, ("bands", CREAM)),
    ("round", BLUE, ("waves", WHITE)),
]


def _cushion(cut, colour, pattern=None):
    tassels = both(shape("M110 372l16 2l-6 16", GOLD)) if cut == "square" else ""
    return at(0, 9, shape(CUTS[cut], darker(colour))) + tassels + cloth(CUTS[cut], colour, pattern, RIM_SPOTS)


def cushions():
    dais = shape("M-96 322H96L124 366H-124", GREEN) + cloth("M-124 366H124V392H-124", RED, ("stripes", YELLOW))
    sheet = cloth("M-104 316H104L136 392H-136", WHITE, ("checks", BLUE))
    return [_cushion(*recipe) for recipe in CUSHIONS] + [dais, sheet]
