#!/usr/bin/env python3
"""Writes the mentors' dialogue portraits (assets/Icons/Mentors/<mentor>_<mood>.svg), one per mood,
from the colours and parts of each mentor's figure: the manager, the animal-service workers and the
volunteers. Hair, hats, glasses and clothes follow the figure, so a changed figure gets its pictures
by running this again. The settings asset lists them under CharacterVisualSettings.MentorIcons."""
import json
import pathlib

from volunteer_portraits import colour, palette

ROOT = pathlib.Path(__file__).resolve().parents[2]
INK = "#4A3B4F"
MOODS = ["Neutral", "Happy", "Confident", "Shocked", "Facepalm", "Angry", "Discontent"]
FIGURES = ROOT / "assets/Prefabs/Characters"
# The animal-service workers share one uniform; the hair below the cap tells them apart.
WORKERS = {"AnimalService_1": ("#96623F", "short"), "AnimalService_2": ("#F5A04A", "tail")}


def find(node, path):
    for name in path:
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
        if node is None:
            return None
    return node


def tint(node, colours, default=None):
    value = ((node or {}).get("components") or {}).get("MeshRenderer", {}).get("color")
    return colour(value, colours) if value else default


def look_of(tree, colours):
    """What a portrait shows of a figure: skin, hair and its style, clothes and what sits on the head."""
    head = find(tree, ["Head"]) or {}
    hair = find(tree, ["Head", "Hair"])
    parts = {c.get("name") for c in (hair or {}).get("children", [])}
    style = ("bun" if "Bun" in parts else "tail" if "Tail" in parts else "curls" if "Curl0" in parts
             else "fringe" if "Fringe" in parts else "short")
    torso = find(tree, ["Body", "Torso"]) or find(tree, ["Body"])
    return {
        "skin": tint(find(tree, ["Head", "Face"]), colours) or tint(head, colours, "#F3C9A8"),
        "hair": tint(find(tree, ["Head", "Hair", "Cap"]), colours) or tint(hair, colours, "#4A2E22"),
        "style": style,
        "shirt": tint(torso, colours, "#6EC1F2"),
        "apron": tint(find(tree, ["Body", "Apron"]), colours),
        "tie": tint(find(tree, ["Body", "Tie"]), colours),
        "badge": tint(find(tree, ["Body", "Badge"]), colours),
        "glasses": find(tree, ["Head", "Glasses"]) is not None,
        "hats": {name: tint(find(tree, ["Head", name]), colours) for name in ("ChefHat", "Bandana", "Cap", "Headband")
                 if find(tree, ["Head", name])},
    }


def face(mood):
    """Brows, eyes and mouth for a mood, on a face centred at (24, 21)."""
    brows = {"Confident": "M17 16.5 L22 15.5 M26 15.5 L31 16.5", "Shocked": "M17 14.5 C19 13 21 13 22.5 14 M25.5 14 C27 13 29 13 31 14.5",
             "Angry": "M17 15 L22.5 17 M25.5 17 L31 15", "Discontent": "M17 16.5 L22 17 M26 17 L31 16.5",
             "Facepalm": "M17 17 L22 16 M26 16 L31 17"}.get(mood, "")
    eyes = (f'<circle cx="20" cy="22" r="2.2" fill="#FFFFFF" stroke="{INK}" stroke-width="1"/><circle cx="20" cy="22" r="1.1" fill="{INK}"/>'
            f'<circle cx="28" cy="22" r="2.2" fill="#FFFFFF" stroke="{INK}" stroke-width="1"/><circle cx="28" cy="22" r="1.1" fill="{INK}"/>'
            if mood == "Shocked" else
            f'<path d="M18.4 22.8 C19.4 21 20.6 21 21.6 22.8 M26.4 22.8 C27.4 21 28.6 21 29.6 22.8" fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round"/>'
            if mood == "Happy" else
            f'<circle cx="20" cy="22.5" r="1.6" fill="{INK}"/><circle cx="28" cy="22.5" r="1.6" fill="{INK}"/>')
    mouth = {"Happy": f'<path d="M19.5 26 C21 30.5 27 30.5 28.5 26 Z" fill="#C9566B" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>',
             "Confident": f'<path d="M20.5 27 C23 28.5 26 28 28 25.8" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>',
             "Shocked": f'<ellipse cx="24" cy="27.6" rx="2" ry="2.4" fill="#C9566B" stroke="{INK}" stroke-width="1.3"/>',
             "Angry": f'<path d="M20.5 28.5 C22.5 26.5 25.5 26.5 27.5 28.5" fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round"/>',
             "Discontent": f'<path d="M20.5 27.6 C22.5 26.6 25.5 27.4 27.5 26.8" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>',
             "Facepalm": f'<path d="M21 27.5 L27 27.5" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>'}.get(
        mood, f'<path d="M20.5 26.5 C22.5 28.5 25.5 28.5 27.5 26.5" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>')
    extra = ""
    if mood == "Angry":
        extra = '<circle cx="16.5" cy="25" r="2" fill="#F2545B" opacity="0.45"/><circle cx="31.5" cy="25" r="2" fill="#F2545B" opacity="0.45"/>'
    if mood in ("Happy", "Confident", "Neutral"):
        extra = '<circle cx="16.8" cy="25.2" r="1.8" fill="#FFB3C1" opacity="0.8"/><circle cx="31.2" cy="25.2" r="1.8" fill="#FFB3C1" opacity="0.8"/>'
    brow = f'<path d="{brows}" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>' if brows else ""
    return brow + eyes + mouth + extra


def hair_back(look):
    h = look["hair"]
    if look["style"] == "tail":
        return f'<path d="M32 16 C40 18 40 30 35 34 C36 27 34 22 31 20 Z" fill="{h}" stroke="{INK}" stroke-width="1.4"/>'
    return ""


def hair_top(look):
    h, style = look["hair"], look["style"]
    top = f'<path d="M13 20 C13 10 35 10 35 20 C31 16 20 15.5 13 20 Z" fill="{h}" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>'
    if style == "bun":
        top = f'<circle cx="24" cy="8" r="4.5" fill="{h}" stroke="{INK}" stroke-width="1.6"/>' + top
    if style == "fringe":
        top += f'<path d="M15 17 C18 19 22 19 25 16.5 C22 15 18 15 15 17 Z" fill="{h}" stroke="{INK}" stroke-width="1.2"/>'
    if style == "curls":
        top = "".join(f'<circle cx="{x}" cy="{y}" r="3.6" fill="{h}" stroke="{INK}" stroke-width="1.2"/>'
                      for x, y in ((14, 18), (17, 12.5), (24, 10), (31, 12.5), (34, 18))) + top
    return top


def hats(look, worker):
    out = ""
    if worker:
        c = look["shirt"]
        out += (f'<path d="M12.5 17 C12.5 7 35.5 7 35.5 17 Z" fill="{c}" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>'
                f'<path d="M11 17 L37 17 C37 19.5 11 19.5 11 17 Z" fill="{c}" stroke="{INK}" stroke-width="1.4"/>'
                f'<circle cx="24" cy="12.5" r="2" fill="#FFCB45"/>')
    for name, c in look["hats"].items():
        if name == "ChefHat":
            out += (f'<path d="M15 16 C11 8 17 4 20 6.5 C21 2.5 27 2.5 28 6.5 C31 4 37 8 33 16 Z" fill="{c}" stroke="{INK}" stroke-width="1.5"/>'
                    f'<rect x="15" y="14" width="18" height="4" rx="1.5" fill="{c}" stroke="{INK}" stroke-width="1.3"/>')
        elif name == "Bandana":
            out += f'<path d="M13 18 C14 9 34 9 35 18 C30 15.5 18 15.5 13 18 Z" fill="{c}" stroke="{INK}" stroke-width="1.5"/>'
        elif name == "Cap":
            out += (f'<path d="M13.5 17 C13.5 8 34.5 8 34.5 17 Z" fill="{c}" stroke="{INK}" stroke-width="1.5"/>'
                    f'<path d="M23 17 L38 16 C38 18.5 30 19 23 18.5 Z" fill="{c}" stroke="{INK}" stroke-width="1.3"/>')
        elif name == "Headband":
            out += f'<path d="M13.2 17.5 C18 13.5 30 13.5 34.8 17.5 L34.6 19.6 C30 15.8 18 15.8 13.4 19.6 Z" fill="{c}" stroke="{INK}" stroke-width="1.1"/>'
    return out


def body(look):
    shirt = look["shirt"]
    out = f'<path d="M9 48 C9 39 15 35 24 35 C33 35 39 39 39 48 Z" fill="{shirt}" stroke="{INK}" stroke-width="2"/>'
    if look["apron"]:
        out += f'<path d="M17 48 L17.5 39 L30.5 39 L31 48 Z" fill="{look["apron"]}" stroke="{INK}" stroke-width="1.4"/>'
    if look["tie"]:
        out += (f'<path d="M20.5 35.5 L24 39 L27.5 35.5 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1"/>'
                f'<path d="M23 38 L25 38 L26 44.5 L24 46.5 L22 44.5 Z" fill="{look["tie"]}" stroke="{INK}" stroke-width="1.1"/>')
    if look["badge"]:
        out += f'<circle cx="32" cy="41" r="2.1" fill="{look["badge"]}" stroke="{INK}" stroke-width="1"/>'
    return out


def portrait(look, mood, worker=False):
    glasses = (f'<circle cx="20" cy="22.5" r="3.3" fill="none" stroke="{INK}" stroke-width="1.3"/>'
               f'<circle cx="28" cy="22.5" r="3.3" fill="none" stroke="{INK}" stroke-width="1.3"/>'
               f'<path d="M23.3 22.2 L24.7 22.2" stroke="{INK}" stroke-width="1.2"/>') if look["glasses"] else ""
    # The palm over the face covers one eye, as a hand pressed to the brow.
    palm = (f'<path d="M25 13 C30 12 34 15 33.5 20 C33 23 30 24.5 27 23.5 C25 22.8 24 19 25 13 Z" fill="{look["skin"]}" '
            f'stroke="{INK}" stroke-width="1.4"/>') if mood == "Facepalm" else ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
 <g transform="translate(24 24) scale(0.9) translate(-24 -24)">
  <circle cx="24" cy="24" r="23" fill="#FFF6E5"/>
  {hair_back(look)}
  {body(look)}
  <rect x="20.5" y="29" width="7" height="7" rx="2" fill="{look["skin"]}"/>
  <circle cx="24" cy="21" r="11" fill="{look["skin"]}" stroke="{INK}" stroke-width="2"/>
  {hair_top(look)}
  {hats(look, worker)}
  {face(mood)}
  {glasses}
  {palm}
 </g>
</svg>
"""


def mentors(colours):
    """Each mentor type with its look and whether it wears the animal service's uniform."""
    found = [("Manager", look_of(json.loads((FIGURES / "Manager/ManagerCharacterView.json").read_text()), colours), False)]
    uniform = look_of(json.loads((FIGURES / "AnimalService/AnimalServiceCharacterView.json").read_text()), colours)
    for mentor, (hair, style) in WORKERS.items():
        found.append((mentor, dict(uniform, hair=hair, style=style), True))
    for figure in sorted((FIGURES / "Volunteers").glob("Volunteer_*.json")):
        found.append((figure.stem[len("Volunteer_"):], look_of(json.loads(figure.read_text()), colours), False))
    return found


def main():
    colours = palette()
    colours = colours.get("colors", colours) if isinstance(colours, dict) else {}
    icons = ROOT / "assets/Icons/Mentors"
    icons.mkdir(parents=True, exist_ok=True)
    entries = []
    for mentor, look, worker in mentors(colours):
        for mood in MOODS:
            (icons / f"{mentor}_{mood}.svg").write_text(portrait(look, mood, worker))
        entries.append({"Type": mentor, "DefaultDialogueIcon": f"Icons/Mentors/{mentor}_Neutral.svg",
                        "EmotionIcons": [{"Type": mood, "Icon": f"Icons/Mentors/{mentor}_{mood}.svg"} for mood in MOODS]})
    print(json.dumps(entries, indent=1))


if __name__ == "__main__":
    main()
