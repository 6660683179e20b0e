#!/usr/bin/env python3
"""Writes the adopters' figures (assets/Prefabs/Characters/Adopters/Adopter_<n>.json), their shared
poses (walk, idle, greeting, waving) and one portrait each (assets/Icons/Adopters/Adopter_<n>.svg)
from the table of looks below, so a new adopter or a changed colour gets its figure and its picture
by running this again. The settings asset lists them under CharacterVisualSettings.Adopters."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
INK = "#4A3B4F"

# Index, sex, skin, hair, hair style, shirt, trousers, shoes.
LOOKS = [
    (1, True, "#F2C7A5", "#5B3A29", "short", "#6EC1F2", "#77809A", "#4A3B4F"),
    (2, True, "#C98E62", "#4A3B4F", "short", "#FF8A70", "#5A6B8C", "#96623F"),
    (3, True, "#8D5A3B", "#2E2530", "short", "#7FDCC0", "#D9A066", "#4A3B4F"),
    (4, False, "#F6D2B8", "#F5A04A", "long", "#B9A2F0", "#2FB5A5", "#96623F"),
    (5, False, "#B57A52", "#3B2A22", "bun", "#FFCB45", "#B8C2D3", "#4A3B4F"),
    (6, False, "#E8B58F", "#E9D38A", "long", "#FFB3C1", "#6EC1F2", "#FFFFFF"),
]

ANIMATIONS = "Prefabs/Characters/Adopters/Animations"


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def mesh(shape, color, **size):
    renderer = {"shape": shape, "color": color, "castShadows": False}
    renderer.update(size)
    return {"MeshRenderer": renderer}


def part(name, position, components=None, children=None, rotation=None, scale=None):
    node = {"name": name, "position": vec(*position)}
    if rotation:
        node["rotation"] = vec(*rotation)
    if scale:
        node["scale"] = vec(*scale)
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def hair(style, color):
    cap = part("Cap", (0, 0.06, -0.02), mesh("Sphere", color, radius=0.17, segments=10, rings=5), scale=(1.04, 0.78, 1.04))
    if style == "long":
        return [cap, part("Back", (0, -0.1, -0.1), mesh("Capsule", color, radius=0.13, height=0.36, segments=8, rings=1))]
    if style == "bun":
        return [cap, part("Bun", (0, 0.17, -0.12), mesh("Sphere", color, radius=0.075, segments=6, rings=3))]
    return [cap]


def limb(name, x, y, color, end_color, length, radius, end_radius):
    # The joint sits at the shoulder or hip, so a pose only turns the joint.
    return part(name, (x, y, 0), children=[
        part("Limb", (0, -length / 2, 0), mesh("Capsule", color, radius=radius, height=length, segments=6, rings=1)),
        part("End", (0, -length, 0.02), mesh("Sphere", end_color, radius=end_radius, segments=6, rings=3), scale=(1, 0.8, 1.3)),
    ])


def figure(look):
    index, male, skin, hair_color, style, shirt, trousers, shoes = look
    body = part("Body", (0, 0.62, 0), children=[
        part("Torso", (0, 0.28, 0), mesh("Capsule", shirt, radius=0.17 if male else 0.155, height=0.56, segments=10, rings=2)),
        part("Head", (0, 0.72, 0), mesh("Sphere", skin, radius=0.16, segments=12, rings=6), children=hair(style, hair_color) + [
            part("EyeL", (-0.055, 0.01, 0.145), mesh("Sphere", INK, radius=0.022, segments=4, rings=2)),
            part("EyeR", (0.055, 0.01, 0.145), mesh("Sphere", INK, radius=0.022, segments=4, rings=2)),
        ]),
        limb("ArmL", -0.21, 0.48, shirt, skin, 0.36, 0.055, 0.05),
        limb("ArmR", 0.21, 0.48, shirt, skin, 0.36, 0.055, 0.05),
        limb("LegL", -0.08, 0.04, trousers, shoes, 0.56, 0.07, 0.07),
        limb("LegR", 0.08, 0.04, trousers, shoes, 0.56, 0.07, 0.07),
    ])
    states = [
        {"name": "Idle", "clip": f"{ANIMATIONS}/AdopterIdle",
         "transitions": [{"to": "Greet", "conditions": [], "duration": 0.2, "hasExitTime": True, "exitTime": 1}]},
        {"name": "Greet", "clip": f"{ANIMATIONS}/AdopterGreet",
         "transitions": [{"to": "Wave", "conditions": [], "duration": 0.2, "hasExitTime": True, "exitTime": 1}]},
        {"name": "Wave", "clip": f"{ANIMATIONS}/AdopterWave",
         "transitions": [{"to": "Idle", "conditions": [], "duration": 0.25, "hasExitTime": True, "exitTime": 1}]},
        {"name": "Walk", "clip": f"{ANIMATIONS}/AdopterWalk",
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "IsMoving", "mode": "IfNot"}], "duration": 0.2}]},
    ]
    # No collider: nothing is done by tapping an adopter, and the pet at its side stays tappable.
    return {
        "name": f"Adopter_{index}",
        "components": {
            "Animator": {"controller": {
                "parameters": [{"name": "IsMoving", "type": "Bool", "default": 0}],
                "states": states,
                "anyState": [{"to": "Walk", "conditions": [{"parameter": "IsMoving", "mode": "If"}], "duration": 0.2}],
                "defaultState": "Idle",
            }},
            "BlobShadow": {"radius": 0.38, "opacity": 0.3},
            "AdopterCharacterView": {},
        },
        "children": [body],
    }


def keys(*pairs):
    return {"keys": [{"time": t, "value": v} for t, v in pairs]}


def turn(path, axis, *pairs, rest=0):
    curve = {"path": path, "property": "Rotation"}
    for name in "xyz":
        curve[name] = keys(*pairs) if name == axis else keys((0, rest if name == axis else 0))
    return curve


def bob(path, base, *pairs):
    return {"path": path, "property": "Position", "x": keys((0, 0)), "y": keys(*[(t, base + v) for t, v in pairs]),
            "z": keys((0, 0))}


def clips():
    walk = [
        turn("Body/LegL", "x", (0, 28), (0.3, -28), (0.6, 28)),
        turn("Body/LegR", "x", (0, -28), (0.3, 28), (0.6, -28)),
        turn("Body/ArmL", "x", (0, -24), (0.3, 24), (0.6, -24)),
        turn("Body/ArmR", "x", (0, 24), (0.3, -24), (0.6, 24)),
        bob("Body", 0.62, (0, 0), (0.15, 0.03), (0.3, 0), (0.45, 0.03), (0.6, 0)),
    ]
    idle = [
        bob("Body/Torso", 0.28, (0, 0), (1.2, 0.012), (2.4, 0)),
        turn("Body/Head", "y", (0, 0), (0.8, 12), (1.6, -10), (2.4, 0)),
        turn("Body/ArmL", "z", (0, -4), (2.4, -4)),
        turn("Body/ArmR", "z", (0, 4), (2.4, 4)),
    ]
    greet = [
        turn("Body/Head", "x", (0, 0), (0.25, 18), (0.6, 18), (0.9, 0)),
        turn("Body/Torso", "x", (0, 0), (0.3, 8), (0.6, 8), (0.9, 0)),
    ]
    # The right arm goes up and waves from side to side, then comes down.
    wave = [
        turn("Body/ArmR", "z", (0, 0), (0.25, 150), (0.5, 125), (0.75, 155), (1.0, 125), (1.25, 155), (1.55, 150), (1.8, 0)),
        turn("Body/Head", "z", (0, 0), (0.4, -6), (1.4, -6), (1.8, 0)),
    ]
    # Every clip sets every moving part, so no pose leaves a part where the one before put it.
    rest = {("Body", "Position"): 0.62, ("Body/Torso", "Position"): 0.28}
    moving = [("Body", "Position"), ("Body/Torso", "Position"), ("Body/Torso", "Rotation"), ("Body/Head", "Rotation")]
    moving += [(f"Body/{limb_name}", "Rotation") for limb_name in ("ArmL", "ArmR", "LegL", "LegR")]
    for curves in (walk, idle, greet, wave):
        have = {(c["path"], c["property"]) for c in curves}
        for path, prop in moving:
            if (path, prop) in have:
                continue
            curves.append(bob(path, rest[(path, prop)], (0, 0)) if prop == "Position" else turn(path, "x", (0, 0)))
    return {
        "AdopterWalk": {"length": 0.6, "loop": True, "curves": walk},
        "AdopterIdle": {"length": 2.4, "loop": False, "curves": idle},
        "AdopterGreet": {"length": 0.9, "loop": False, "curves": greet},
        "AdopterWave": {"length": 1.8, "loop": False, "curves": wave},
    }


def portrait(look):
    index, male, skin, hair_color, style, shirt, _, _ = look
    back = (f'<path d="M13 22 C13 12 35 12 35 22 L36 40 C30 42 18 42 12 40 Z" fill="{hair_color}"/>'
            if style == "long" else "")
    bun = f'<circle cx="24" cy="7.5" r="4.5" fill="{hair_color}" stroke="{INK}" stroke-width="1.6"/>' if style == "bun" else ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
 <g transform="translate(24 24) scale(0.9) translate(-24 -24)">
  <circle cx="24" cy="24" r="23" fill="#FFF6E5"/>
  {back}
  <path d="M9 48 C9 39 15 35 24 35 C33 35 39 39 39 48 Z" fill="{shirt}" stroke="{INK}" stroke-width="2"/>
  <rect x="20.5" y="29" width="7" height="7" rx="2" fill="{skin}"/>
  {bun}
  <circle cx="24" cy="21" r="11" fill="{skin}" stroke="{INK}" stroke-width="2"/>
  <path d="M13 20 C13 10 35 10 35 20 C31 16 20 15.5 13 20 Z" fill="{hair_color}" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>
  <circle cx="20" cy="22.5" r="1.6" fill="{INK}"/>
  <circle cx="28" cy="22.5" r="1.6" fill="{INK}"/>
  <path d="M20.5 26.5 C22.5 28.5 25.5 28.5 27.5 26.5" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>
 </g>
</svg>
"""


def main():
    figures = ROOT / "assets" / "Prefabs/Characters/Adopters"
    poses = ROOT / "assets" / ANIMATIONS
    icons = ROOT / "assets/Icons/Adopters"
    for folder in (figures, poses, icons):
        folder.mkdir(parents=True, exist_ok=True)
    for look in LOOKS:
        (figures / f"Adopter_{look[0]}.json").write_text(json.dumps(figure(look), indent=1) + "\n")
        (icons / f"Adopter_{look[0]}.svg").write_text(portrait(look))
    for name, clip in clips().items():
        (poses / f"{name}.json").write_text(json.dumps({"name": name, **clip}, indent=1) + "\n")


if __name__ == "__main__":
    main()
