#!/usr/bin/env python3
"""Writes one portrait per cat look (assets/Icons/Pets/Cat_<Id>.svg) from the looks in the
settings asset, so a new look or a changed coat colour gets its picture by running this again."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
INK = "#4A3B4F"
NOSES = ["#FFB3C1", "#4A3B4F"]

# Which parts wear the second coat colour, by coat pattern (the same table as the cat view).
MUZZLE, CHEST, EARS, HEAD = 1, 2, 4, 8
PATTERNS = [MUZZLE, CHEST | MUZZLE, CHEST | MUZZLE, HEAD, EARS]

HEAD_PATH = ("M9 25 L8 6 L19.5 14 C22.4 13.3 25.6 13.3 28.5 14 L40 6 L39 25 C41 28 42 31 42 34 "
             "C42 42 34 46.5 24 46.5 C14 46.5 6 42 6 34 C6 31 7 28 9 25 Z")


def portrait(look):
    main, second = look["MainColor"], look["SecColor"]
    parts = PATTERNS[look["MaskId"] % len(PATTERNS)]
    head = second if parts & HEAD else main
    ears = second if parts & EARS else main
    muzzle = second if parts & (MUZZLE | HEAD) else main
    if parts & HEAD:
        muzzle = main
    nose = NOSES[look["FaceId"] % len(NOSES)]
    chest = (f'<ellipse cx="24" cy="44.5" rx="9" ry="3.5" fill="{second}"/>' if parts & CHEST else "")
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
 <g transform="translate(24 24) scale(0.9) translate(-24 -24)">
  <circle cx="24" cy="24" r="23" fill="#FFF6E5"/>
  <path d="M12 44 C12 38 17 36 24 36 C31 36 36 38 36 44 L36 48 L12 48 Z" fill="{main}" stroke="{INK}" stroke-width="2"/>
  {chest}
  <path d="{HEAD_PATH}" fill="{head}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M8.6 19 L8 6 L19.5 14 Z M39.4 19 L40 6 L28.5 14 Z" fill="{ears}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M11.5 11 L17 15 L12.4 19.5 Z M36.5 11 L31 15 L35.6 19.5 Z" fill="#FFB3C1"/>
  <ellipse cx="24" cy="37.5" rx="8.5" ry="6" fill="{muzzle}"/>
  <ellipse cx="16.5" cy="29.5" rx="3.2" ry="4" fill="{INK}"/>
  <ellipse cx="31.5" cy="29.5" rx="3.2" ry="4" fill="{INK}"/>
  <circle cx="17.6" cy="28" r="1.2" fill="#FFFFFF"/>
  <circle cx="32.6" cy="28" r="1.2" fill="#FFFFFF"/>
  <path d="M21.8 34.6 H26.2 L24 37 Z" fill="{nose}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>
  <path d="M24 37 V38.6 M24 38.6 C22.7 40.1 20.8 40.1 19.9 39 M24 38.6 C25.3 40.1 27.2 40.1 28.1 39" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>
 </g>
</svg>
"""


def main():
    settings = json.loads((ROOT / "assets/SettingsLinker.json").read_text())
    out = ROOT / "assets/Icons/Pets"
    out.mkdir(parents=True, exist_ok=True)
    for look in settings["PetsVisualSettings"]["CatsParams"]:
        (out / f"Cat_{look['Id']}.svg").write_text(portrait(look))


if __name__ == "__main__":
    main()
