"""Draws every avatar part into assets/pictures/avatar/<layer>/<part number>.svg: python3 tools/avatar_art"""
import re
import shutil
from pathlib import Path

import clothes
import faces
import hair
import props
from drawing import INK

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FOLDER = ASSETS / "pictures" / "avatar"
HAIR, FEMALE = "0", "2"


def save(layer, name, drawing):
    gradient = re.compile(r"<linearGradient.*?</linearGradient>")
    definitions = "".join(sorted(set(gradient.findall(drawing))))
    path = FOLDER / layer / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 400"><defs>{definitions}</defs>'
        f'<g transform="translate(200 0)" stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">'
        f'{gradient.sub("", drawing)}</g></svg>\n'
    )


def hairstyles():
    """Yields each hair row's part number, whether it has a second layer, and its colour and recipe."""
    table = (line.split("\t") for line in (ASSETS / "tables" / "avatar_parts.tsv").read_text().splitlines())
    styles = lambda runs: ((colour, recipe) for colours, recipe in runs for colour in colours)
    women, men = styles(hair.WOMEN), styles(hair.MEN)
    for _, _, number, sex, second_layer, *_ in (row for row in table if row[1:2] == [HAIR]):
        yield int(number), second_layer == "1", hair.NAMED.get(int(number)) or next(women if sex == FEMALE else men)


shutil.rmtree(FOLDER, ignore_errors=True)
for number, has_second_layer, style in hairstyles():
    front, back = hair.draw(*style)
    assert bool(back) == has_second_layer, f"hair {number} and its row disagree about the second layer"
    save("hair", number, front)
    if back:
        save("back-hair", number, back)

numbered = lambda drawings: dict(enumerate(drawings, 1))
lower_accessories = faces.lower_accessories()
for layer, parts in {
    "face": numbered(faces.face(*recipe) for recipe in faces.FACES),
    "head": numbered(faces.head(*recipe) for recipe in faces.HEADS),
    "body": numbered(clothes.draw(*recipe) for recipe in clothes.CLOTHES),
    "accessory1": numbered(faces.UPPER_ACCESSORIES) | {"remove": faces.remove_icon(faces.UPPER_ACCESSORIES[0])},
    "accessory2": lower_accessories | {"remove": faces.remove_icon(lower_accessories[24])},
    "decoration": props.decorations(),
    "food": numbered(map(props.food, props.FOODS)),
    "cushion": numbered(props.cushions()),
    "mannequin": {"male": faces.head("square", "#e9e0d2"), "female": faces.head("round", "#f2e9de")},
}.items():
    for name, drawing in parts.items():
        save(layer, name, drawing)
