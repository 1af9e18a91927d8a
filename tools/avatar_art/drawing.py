"""The pen that all parts share: flat colours inside one dark outline.

Every part is drawn on one 400 x 400 rig, with x = 0 down its middle: the crown at y = 68, the eyes at 152, the
chin at 208, the shoulders at 220, the hands at 312 and the floor at about 370.
"""
import math

INK = "#3a2a26"
WHITE, CREAM, BLACK, GREY, SILVER = "#fffdf7", "#f6e9cc", "#35323c", "#8d8f99", "#d3d6de"
RED, WINE, PINK, ROSE, ORANGE = "#d2402f", "#8c2a3c", "#f7b9c6", "#e9708f", "#f08c32"
GOLD, YELLOW, BROWN, TAN, WOOD = "#e0b446", "#f9dc6a", "#7d5232", "#d9a968", "#b57a42"
GREEN, PINE, MINT, TEAL = "#79b055", "#2f6b55", "#b5e0c4", "#35959c"
SKY, BLUE, NAVY, LILAC, PURPLE = "#a6d3f0", "#4479c4", "#2c3c6b", "#c7b2e6", "#6d4a9e"


def blend(colour, other, share):
    channels = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def darker(colour, share=0.25):
    return blend(colour, "#201020", share)


def lighter(colour, share=0.35):
    return blend(colour, "#ffffff", share)


def _paint(fill, outline):
    return f'fill="{fill}"' + ("" if outline else ' stroke="none"')


def shape(d, fill, outline=True):
    return f'<path d="{d}z" {_paint(fill, outline)}/>'


def line(d, colour=INK, width=3):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}"/>'


def cord(d, colour, width):
    return line(d, INK, width + 5) + line(d, colour, width)


def oval(x, y, rx, ry, fill, outline=True):
    return f'<ellipse cx="{x:.4g}" cy="{y:.4g}" rx="{rx:.4g}" ry="{ry:.4g}" {_paint(fill, outline)}/>'


def dot(x, y, r, fill, outline=False):
    return oval(x, y, r, r, fill, outline)


def ball(x, y, r, fill):
    return dot(x, y, r, fill, outline=True)


def box(x, y, w, h, fill, r=3, outline=True):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" {_paint(fill, outline)}/>'


def at(x, y, drawing, scale=1, turn=0):
    thinner = f' stroke-width="{3 / scale:.2g}"' if scale > 1 else ""  # enlarging must not thicken the outline
    return f'<g transform="translate({x:.4g} {y:.4g}) rotate({turn:g}) scale({scale:g})"{thinner}>{drawing}</g>'


def mirrored(drawing):
    return f'<g transform="scale(-1 1)">{drawing}</g>'


def both(drawing):
    return drawing + mirrored(drawing)


def faint(opacity, drawing):
    return f'<g fill-opacity="{opacity}" stroke-opacity="{opacity}">{drawing}</g>'


def around(count, radius, start=-90):
    angles = (math.radians(start + 360 * n / count) for n in range(count))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def flower(x, y, r, petal, heart=YELLOW, outline=False):
    petals = "".join(dot(x + dx, y + dy, r * 0.46, petal, outline) for dx, dy in around(5, r * 0.6))
    return petals + dot(x, y, r * 0.3, heart)


def star(x, y, r, fill, outline=False):
    corners = [p for pair in zip(around(5, r), around(5, r * 0.48, -54)) for p in pair]
    return shape("M" + "L".join(f"{x + dx:.1f} {y + dy:.1f}" for dx, dy in corners), fill, outline)


def heart(x, y, r, fill, outline=False):
    return at(x, y, shape("M0 10C-16-1-8-14 0-5C8-14 16-1 0 10", fill, outline), r / 10)


def bow(x, y, colour, scale=1, turn=0):
    return at(x, y, both(shape("M0 0L20-12Q25 0 20 12", colour)) + ball(0, 0, 5, darker(colour, 0.1)), scale, turn)


def rose(x, y, r, colour=RED):
    return ball(x, y, r, colour) + at(x, y, line("M0 0q3-3 4 1t-5 4q-6-2-4-7t9-3", darker(colour, 0.4), 1.6), r / 9)


MOTIFS = {
    "dots": lambda x, y, ink: dot(x, y, 4.5, ink),
    "flowers": lambda x, y, ink: flower(x, y, 8, ink),
    "stars": lambda x, y, ink: star(x, y, 7, ink),
    "hearts": lambda x, y, ink: heart(x, y, 7, ink),
    "waves": lambda x, y, ink: line(f"M{x - 9} {y + 4}a9 9 0 0 1 18 0M{x - 4} {y + 4}a4 4 0 0 1 8 0", ink, 2),
    "crosses": lambda x, y, ink: line(f"M{x - 6} {y - 2}h12m-12 5h12M{x - 2.5} {y - 6}v13m5-13v13", ink, 1.6),
    "leaves": lambda x, y, ink: shape(f"M{x - 7} {y + 6}q0-13 14-12q0 13-14 12", ink, False),
}
WEAVES = {"bands": [(0, 16)], "stripes": [(13, 0)], "checks": [(0, 20), (20, 0)]}


def cloth(d, colour, pattern=None, spots=()):
    """A piece of fabric. `pattern` is (name, colour): a weave covers it all, a motif stands at `spots`."""
    name, ink = pattern or (None, None)
    if name in MOTIFS:
        return shape(d, colour) + "".join(MOTIFS[name](x, y, ink) for x, y in spots)
    drawing = shape(d, colour)
    for dx, dy in WEAVES.get(name, ()):
        gradient = f"w{dx}-{dy}-{ink[1:]}"
        stops = "".join(
            f'<stop offset="{offset}" stop-color="{ink}" stop-opacity="{opacity}"/>'
            for offset, opacity in ((0, 0), (0.55, 0), (0.62, 0.6), (0.93, 0.6), (1, 0))
        )
        drawing += (
            f'<linearGradient id="{gradient}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{dx}" y2="{dy}" '
            f'spreadMethod="repeat">{stops}</linearGradient>' + shape(d, f"url(#{gradient})")
        )
    return drawing
