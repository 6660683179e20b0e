#!/usr/bin/env python3
"""Writes one portrait per volunteer (assets/Icons/Volunteers/<card>.svg) from the colours of its
figure (assets/Prefabs/Characters/Volunteers/Volunteer_<card>.json: face, hair, shirt), drawn as the
adopters' portraits are, so a changed figure gets its picture by running this again. The settings
asset names them as each volunteer's IconMedium."""
import json
import pathlib

from adopters import portrait

ROOT = pathlib.Path(__file__).resolve().parents[2]


def palette():
    return json.loads((ROOT / "assets/Palette.json").read_text())


def colour(name, colours):
    if name.startswith("#"):
        return name[:7]
    value = colours.get(name, "#FFFFFF")
    return value[:7] if isinstance(value, str) else "#FFFFFF"


def part_colour(node, path):
    for name in path:
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
        if node is None:
            return None
    return (node.get("components") or {}).get("MeshRenderer", {}).get("color")


def main():
    colours = palette()
    colours = colours.get("colors", colours) if isinstance(colours, dict) else {}
    icons = ROOT / "assets/Icons/Volunteers"
    icons.mkdir(parents=True, exist_ok=True)
    for figure in sorted((ROOT / "assets/Prefabs/Characters/Volunteers").glob("Volunteer_*.json")):
        card = figure.stem[len("Volunteer_"):]
        tree = json.loads(figure.read_text())
        skin = colour(part_colour(tree, ["Head", "Face"]) or "#F3C9A8", colours)
        hair = colour(part_colour(tree, ["Head", "Hair", "Cap"]) or "#4A2E22", colours)
        shirt = colour(part_colour(tree, ["Body", "Torso"]) or "#6EC1F2", colours)
        (icons / f"{card}.svg").write_text(portrait((0, True, skin, hair, "short", shirt, None, None)))


if __name__ == "__main__":
    main()
