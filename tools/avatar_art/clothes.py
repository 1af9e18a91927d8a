"""Clothes, for a figure kneeling with its hands on its lap."""
from drawing import *

LAP = "M-50 288Q-80 316-76 344Q-72 360-40 360H40Q72 360 76 344Q80 316 50 288"
SKIRT = "M-42 284Q-92 316-98 350q16 16 33 6q16 12 33 4q32 10 64 0q17 8 33-4q17 10 33-6Q92 316 42 284"
TORSO = "M-16 212L-44 222Q-54 260-48 302H48Q54 260 44 222L16 212"
ARM = "M42 221Q66 228 74 278Q74 300 38 322L22 304Q46 288 46 276L40 250"
SLEEVE = "M42 221Q70 230 88 286Q96 326 62 334Q44 332 36 322L24 300Q44 284 44 268"
LONG_SLEEVE = "M42 221Q72 230 92 286L104 352Q84 368 56 356L24 300Q44 284 44 268"
LAP_SPOTS = ((-52, 342), (-22, 346), (6, 340), (34, 347), (58, 338))
CHEST_SPOTS = ((-29, 246), (30, 244), (-6, 258), (18, 274), (-24, 280))
ARM_SPOTS = {ARM: ((56, 250), (59, 283)), SLEEVE: ((57, 252), (70, 282), (52, 304), (73, 314))}
ARM_SPOTS[LONG_SLEEVE] = ARM_SPOTS[SLEEVE] + ((86, 340),)


def _arms(cut, colour, pattern=None):
    return both(cloth(cut, colour, pattern, ARM_SPOTS[cut]))


def _lap(colour, pattern=None, cut=LAP):
    return cloth(cut, colour, pattern, LAP_SPOTS)


def _trousers(colour):
    return _lap(colour) + line("M0 326v33")


def _chest(colour, pattern=None):
    return cloth(TORSO, colour, pattern, CHEST_SPOTS)


def _crossed_collar(colour, drop=0):
    return cord(f"M-17 214L0 {238 + drop}", colour, 6) + cord(f"M17 214L-14 {258 + drop}", colour, 6)


def _shirt_collar(colour=WHITE):
    return both(shape("M0 232L14 212L24 220L14 240", colour))


def _buttons(colour, top=246):
    return "".join(dot(0, y, 3.4, colour) for y in range(top, 298, 15))


def _open_jacket(colour, pattern=None, gap=14):
    return both(cloth(f"M18 213L44 222Q56 270 56 316H{gap + 6}Q{gap} 260 18 213", colour, pattern, ((33, 246), (36, 276))))


def _pleats(colour):
    skirt = shape("M-46 272Q-88 316-86 348Q-80 362-40 361H40Q80 362 86 348Q88 316 46 272", colour)
    return skirt + both(line("M12 290l6 70M30 290l22 68", darker(colour, 0.35), 2)) + box(-47, 268, 94, 12, darker(colour, 0.15))


def kimono(main, trim, pattern=None, sleeve=SLEEVE):
    sash = box(-48, 264, 96, 30, trim) + line("M-47 279h94", lighter(trim, 0.7)) + ball(0, 279, 4.5, GOLD)
    return _lap(main, pattern) + _chest(main, pattern) + _crossed_collar(WHITE) + sash + _arms(sleeve, main, pattern)


def furisode(main, trim, pattern=None):
    return bow(0, 250, trim, 3.9) + kimono(main, trim, pattern, LONG_SLEEVE)


def yukata(main, trim, pattern=None):
    body = _lap(main, pattern) + _chest(main, pattern) + _crossed_collar(darker(main, 0.3), 10)
    return body + box(-49, 284, 98, 15, trim) + _arms(SLEEVE, main, pattern)


def hakama(main, trim, pattern=None):
    return _chest(main, pattern) + _crossed_collar(WHITE) + _pleats(trim) + bow(0, 276, trim, 0.7) + _arms(SLEEVE, main, pattern)


def haori(main, trim, pattern=None):
    under = _chest(lighter(trim, 0.2)) + _crossed_collar(WHITE) + _pleats(trim)
    crests = both(flower(34, 240, 6, WHITE, main))
    return under + _open_jacket(main, pattern) + cord("M-18 262q18 10 36 0", WHITE, 2) + ball(0, 268, 6, WHITE) + _arms(SLEEVE, main, pattern) + crests


def happi(main, trim, pattern=None):
    lapels = both(cord("M18 215Q14 260 20 312", trim, 8))
    return _trousers(NAVY) + _chest(WHITE) + _open_jacket(main, pattern) + lapels + _arms(SLEEVE, main, pattern)


def court(main, trim, pattern=None):
    layers = (GREEN, YELLOW, PINK, trim)
    train = "".join(at(0, 362 - 362 * s, shape(SKIRT, c), s) for c, s in zip(layers, (1.26, 1.18, 1.1, 1.02)))
    collars = "".join(_crossed_collar(c, 24 - 8 * n) for n, c in enumerate(layers))
    return train + _chest(main) + collars + _arms(LONG_SLEEVE, main, pattern) + both(cord("M28 304L56 352", trim, 4))


def hunting_robe(main, trim, pattern=None):
    front = cloth("M-36 218H36L44 350H-44", main, pattern, CHEST_SPOTS + LAP_SPOTS[1:4]) + cord("M-20 216a21 21 0 0 0 40 0", main, 4)
    return _lap(trim, cut=SKIRT) + _chest(trim) + _arms(LONG_SLEEVE, main, pattern) + front + box(-41, 286, 82, 9, BLACK)


def suit(main, trim, pattern=None):
    tie = shape("M-5 232h10l3 30l-8 10l-8-10", trim)
    jacket = both(cloth("M18 213L44 222Q56 270 52 308H0V280", main, pattern) + shape("M18 213L32 232L24 238L28 246L0 280", darker(main, 0.15)))
    return _trousers(darker(main, 0.1)) + _chest(WHITE) + tie + _shirt_collar() + jacket + dot(4, 290, 3, GOLD) + _arms(ARM, main, pattern)


def waistcoat(main, trim, pattern=None):
    vest = both(cloth("M22 215L40 221Q38 256 49 266V302L12 308L0 298V262", main, pattern))
    return _lap(darker(main)) + _chest(WHITE) + vest + _shirt_collar() + bow(0, 238, trim, 0.65) + _buttons(GOLD, 270) + _arms(ARM, WHITE)


def uniform(main, trim, pattern=None):
    collar = both(shape("M3 228L16 208L25 214L14 236", main)) + line("M0 232v70", width=2)
    return _trousers(main) + _chest(main, pattern) + collar + _buttons(trim) + _arms(ARM, main, pattern)


def sailor(main, trim, pattern=None):
    collar = both(shape("M15 211L52 224L0 264L0 232", trim) + line("M42 225L6 253", WHITE, 2))
    return _pleats(trim) + _chest(main, pattern) + _arms(ARM, main, pattern) + collar + bow(0, 264, RED, 0.85)


def sweater(main, trim, pattern=None):
    return _trousers(trim) + _chest(main, pattern) + box(-49, 294, 98, 11, main) + _arms(ARM, main, pattern) + cord("M-19 215a20 20 0 0 0 38 0", lighter(main), 5)


def hoodie(main, trim, pattern=None):
    hood = cord("M-38 208Q-30 236 0 238T38 208", lighter(main, 0.2), 13) + both(cord("M11 244v20", WHITE, 1.5))
    return _trousers(trim) + _chest(main, pattern) + shape("M-22 276h44l8 22h-60", darker(main, 0.12)) + _arms(ARM, main, pattern) + hood


def track(main, trim, pattern=None):
    stripes = both(line("M48 226Q64 240 68 278Q66 294 44 310", trim, 5) + line("M60 322q8 14 4 32", trim, 5))
    return _trousers(main) + _chest(main, pattern) + line("M0 232v70", trim) + _arms(ARM, main) + stripes + _shirt_collar(trim)


def jacket(main, trim, pattern=None):
    lapels = both(shape("M17 212L36 226L20 252", darker(main, 0.2)))
    return _trousers(blend(NAVY, trim, 0.25)) + _chest(trim) + _open_jacket(main, pattern) + lapels + _arms(ARM, main, pattern)


def cardigan(main, trim, pattern=None):
    blouse = _chest(WHITE) + _buttons(trim) + both(oval(13, 228, 13, 8, WHITE))
    return _lap(trim, pattern, SKIRT) + blouse + _open_jacket(main, gap=9) + _arms(ARM, main)


def overalls(main, trim, pattern=None):
    bib = both(cord("M22 256L30 220", trim, 5)) + shape("M-28 252h56v30l21 8v14h-98v-14l21-8", trim) + both(dot(21, 260, 3.5, GOLD))
    return _trousers(trim) + _chest(main, pattern) + bib + box(-12, 266, 24, 17, trim) + _arms(ARM, main, pattern)


def dress(main, trim, pattern=None):
    hem = at(0, -14, shape(SKIRT, WHITE), 1.06)
    puffs = both(oval(52, 238, 21, 20, main))
    return hem + _lap(main, pattern, SKIRT) + _chest(main) + box(-48, 280, 96, 11, trim) + _arms(ARM, lighter(main, 0.6)) + puffs + bow(0, 242, trim, 0.8)


def gown(main, trim, pattern=None):
    skirts = "".join(at(0, y - 362 * s, shape(SKIRT, c), s) for y, s, c in ((364, 1.2, lighter(main)), (350, 1.02, main)))
    pearls = "".join(ball(x, 243 - x * x / 26, 3.6, WHITE) for x in range(-21, 22, 7))
    bodice = shape("M-46 252Q-22 240 0 256Q22 240 46 252L42 288L0 302L-42 288", main)
    return skirts + _chest(lighter(main, 0.6)) + bodice + pearls + _arms(ARM, lighter(main, 0.6)) + rose(0, 266, 9, trim) + both(rose(66, 340, 8, trim))


def apron(main, trim, pattern=None):
    front = shape("M-24 250h48l4 38q26 24 24 52q-52 20-104 0q-2-28 24-52", trim) + both(cord("M22 252L34 220", trim, 7))
    return _lap(main, pattern, SKIRT) + _chest(main, pattern) + front + _arms(ARM, main, pattern) + bow(0, 238, RED, 0.6)


def mandarin(main, trim, pattern=None):
    fastening = line("M0 232Q8 250 40 252", trim, 4) + line("M12 240l-4 10M27 246l-2 11", trim, 3) + both(shape("M2 230L16 208L24 214L15 234", trim))
    return _lap(main, pattern) + _chest(main, pattern) + fastening + _arms(ARM, main, pattern)


def armour(main, trim, pattern=None):
    plates = lambda d: cloth(d, main, ("bands", trim))
    guards = both(plates("M38 218L72 216L90 272L56 278"))
    return plates(LAP) + both(line("M24 300l8 60")) + _arms(ARM, BLACK) + plates(TORSO) + ball(0, 260, 13, GOLD) + cord("M-48 294h96", WHITE, 4) + guards


def _cape(colour, lining):
    return shape("M-30 214L-86 176L-60 228Q-112 290-116 356H116Q112 290 60 228L86 176L30 214", lining) + both(shape("M56 226Q116 280 122 358L96 348Q92 280 56 226", colour))


def vampire(main, trim, pattern=None):
    return _cape(main, trim) + waistcoat(main, trim)


def witch(main, trim, pattern=None):
    return _cape(BLACK, trim) + dress(main, trim, pattern)


def imp(main, trim, pattern=None):
    return both(shape("M44 240Q84 184 132 204Q116 218 122 240Q104 232 100 256Q84 244 70 266", trim)) + dress(main, trim, pattern)


def _era_plaque():
    return box(-22, 244, 44, 62, WOOD) + box(-17, 249, 34, 52, WHITE, 1) + line(
        "M-11 265L0 254L11 265M-4 264h8M-7 268H7v5M-1 268v8M-11 282l8-2M-12 286H-1M-7 281v17M-7 287l-5 7M-7 288l5 4M2 284h9v11h-9z", width=1.8
    )


def _soup_bowl():
    return oval(0, 290, 23, 7, TAN) + box(-9, 280, 16, 11, WHITE, 4) + flower(12, 287, 5, ORANGE) + shape("M-24 290q24 10 48 0q-2 24-24 24t-24-24", RED)


# In the order of the part numbers: the garment, its colours, then a pattern or something that is held.
CLOTHES = [
    (kimono, PINK, RED, ("flowers", WHITE)), (cardigan, YELLOW, BLUE), (sailor, WHITE, NAVY), (hakama, WHITE, PURPLE, ("stripes", RED)),
    (haori, NAVY, GREY), (sweater, GREEN, NAVY), (uniform, BLACK, GOLD), (suit, GREY, BLUE), (yukata, BLUE, CREAM, ("crosses", WHITE)),
    (hoodie, PINK, GREY), (dress, SKY, BLUE, ("dots", WHITE)), (hoodie, ORANGE, NAVY), (haori, PINE, BROWN, ("checks", BLACK)),
    (kimono, NAVY, YELLOW, ("flowers", SKY)), (suit, CREAM, ROSE), (apron, BLACK, WHITE), (track, BLUE, WHITE), (jacket, BROWN, WHITE),
    (happi, BLUE, RED, ("waves", WHITE)), (overalls, WHITE, BLUE, ("bands", RED)), (mandarin, RED, GOLD, ("flowers", GOLD)),
    (waistcoat, BLACK, RED), (hakama, WHITE, NAVY), (sweater, LILAC, WINE, ("hearts", WHITE)), (sailor, NAVY, BLACK),
    (mandarin, PINE, GOLD), (yukata, GREY, NAVY, ("stripes", WHITE)), (happi, RED, BLACK, ("flowers", WHITE)),
    (jacket, TEAL, WHITE, ("flowers", YELLOW)), (track, ROSE, WHITE), (yukata, WHITE, RED, ("dots", BLUE)),
    (overalls, YELLOW, PINE), (suit, WHITE, WINE), (gown, WINE, GOLD), (furisode, PURPLE, GOLD, ("leaves", ORANGE)),
    (apron, ORANGE, CREAM, ("checks", RED)), (hakama, YELLOW, PINE, ("flowers", RED)), (haori, SKY, BLACK, ("waves", WHITE)),
    (sweater, RED, BROWN, ("stars", WHITE)), (hakama, WHITE, RED), (armour, RED, GOLD), (jacket, SKY, WHITE),
    (cardigan, MINT, BROWN, ("checks", CREAM)), (hoodie, GREY, BLACK, ("bands", WHITE)), (track, PINE, YELLOW),
    (mandarin, NAVY, SILVER, ("waves", SKY)), (uniform, WHITE, GOLD), (dress, YELLOW, GREEN, ("leaves", GREEN)),
    (kimono, GREEN, WINE, ("stripes", CREAM)), (hoodie, WHITE, ROSE, ("stars", LILAC)), (sweater, WHITE, BLUE, ("bands", NAVY)),
    (jacket, RED, BLACK, ("checks", BLACK)), (yukata, BROWN, GOLD), (court, ORANGE, WINE, ("waves", YELLOW)),
    (hunting_robe, WHITE, PURPLE, ("crosses", GOLD)), (gown, BLUE, WHITE), (uniform, RED, GOLD), (sailor, SKY, WHITE, ("stripes", WHITE)),
    (jacket, BLACK, GREY), (waistcoat, TAN, PINE, ("checks", BROWN)), (happi, PURPLE, GOLD, ("stars", YELLOW)), (vampire, BLACK, RED),
    (witch, PURPLE, ORANGE, ("stars", YELLOW)), (hakama, TAN, BLACK, ("crosses", BROWN)), (mandarin, YELLOW, BLACK),
    (suit, NAVY, RED, ("stripes", BLUE)), (uniform, PINE, SILVER), (overalls, MINT, ROSE, ("dots", WHITE)), (suit, BLACK, SKY),
    (cardigan, PINK, CREAM, ("flowers", ROSE)), (dress, WHITE, NAVY), (furisode, RED, GOLD, ("flowers", WHITE)), (haori, BLACK, SILVER),
    (suit, LILAC, WHITE, None, _era_plaque), (suit, BLACK, SKY, None, _era_plaque), (imp, BLACK, WINE, ("hearts", ROSE)),
    (sweater, CREAM, PINE, ("checks", ORANGE)), (waistcoat, NAVY, ROSE, ("checks", SKY)), (apron, PINE, TAN),
    (jacket, YELLOW, SKY, ("leaves", GREEN)), (hoodie, PURPLE, GREY), (overalls, WHITE, BROWN, ("checks", BLUE)),
    (hakama, PINE, GREY, None, _soup_bowl), (court, RED, PURPLE, ("flowers", GOLD)), (jacket, PINK, WHITE), (gown, WHITE, PINK),
]


def draw(garment, main, trim, pattern=None, held=str):
    return garment(main, trim, pattern) + held()
