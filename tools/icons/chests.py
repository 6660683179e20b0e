#!/usr/bin/env python3
"""Writes the card chests' pictures (assets/Icons/Chests/chest_<rarity>.svg, closed, and
chest_<rarity>_open.svg) in the icons' style: rounded wood, a rarity-coloured lid and bands, the
ink outline. The settings asset lists them under IconSettings.ChestIcons and ShopIcons."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
INK = "#4A3B4F"
WOOD, WOOD_DARK = "#D9A066", "#96623F"

# Rarity, band colour, lid colour, glow.
LOOKS = [
    ("common", "#B8C2D3", "#DDE3EC", "#FFFFFF"),
    ("rare", "#6EC1F2", "#B7E1FA", "#E6F5FE"),
    ("epic", "#8F74DB", "#C3B2F2", "#EDE6FC"),
    ("legendary", "#FFCB45", "#FFE7A0", "#FFF6D6"),
]


def closed(band, lid, glow):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <ellipse cx="48" cy="86" rx="34" ry="5" fill="{INK}" opacity="0.18"/>
  <path d="M12 42 C12 24 26 14 48 14 C70 14 84 24 84 42 Z" fill="{lid}" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>
  <path d="M28 17 V42 M68 17 V42" stroke="{band}" stroke-width="6"/>
  <rect x="12" y="42" width="72" height="40" rx="7" fill="{WOOD}" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>
  <path d="M14 52 H82" stroke="{WOOD_DARK}" stroke-width="2.4" opacity="0.6"/>
  <path d="M28 42 V82 M68 42 V82" stroke="{band}" stroke-width="6"/>
  <rect x="39" y="34" width="18" height="22" rx="4.5" fill="{band}" stroke="{INK}" stroke-width="3"/>
  <circle cx="48" cy="45" r="3.2" fill="{INK}"/>
  <path d="M20 24 C24 20 30 18 35 18" stroke="{glow}" stroke-width="3" stroke-linecap="round" fill="none"/>
</svg>
"""


def opened(band, lid, glow):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <g transform="translate(4.8 6) scale(0.9)">
  <ellipse cx="48" cy="86" rx="34" ry="5" fill="{INK}" opacity="0.18"/>
  <path d="M20 40 L48 4 L76 40 Z" fill="{glow}" opacity="0.85"/>
  <path d="M14 30 C14 16 28 8 48 8 C68 8 82 16 82 30 L80 34 H16 Z" fill="{lid}" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round" transform="rotate(-14 16 34)"/>
  <rect x="12" y="42" width="72" height="40" rx="7" fill="{WOOD}" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>
  <path d="M16 42 H80 V50 H16 Z" fill="{WOOD_DARK}"/>
  <circle cx="38" cy="40" r="6" fill="{band}" stroke="{INK}" stroke-width="2.4"/>
  <circle cx="56" cy="38" r="7" fill="{glow}" stroke="{INK}" stroke-width="2.4"/>
  <path d="M28 42 V82 M68 42 V82" stroke="{band}" stroke-width="6"/>
  <rect x="39" y="46" width="18" height="14" rx="4" fill="{band}" stroke="{INK}" stroke-width="3"/>
  </g>
</svg>
"""


def main():
    folder = ROOT / "assets" / "Icons" / "Chests"
    folder.mkdir(parents=True, exist_ok=True)
    for rarity, band, lid, glow in LOOKS:
        (folder / f"chest_{rarity}.svg").write_text(closed(band, lid, glow))
        (folder / f"chest_{rarity}_open.svg").write_text(opened(band, lid, glow))


if __name__ == "__main__":
    main()
