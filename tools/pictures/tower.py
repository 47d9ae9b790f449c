#!/usr/bin/env python3
"""The tower level's pictures: the pedestal, the turret and its four heads, the ammunition, the
controls with the keys that work them and the three shops, written as SVG into
assets/Sprites/Plants/Tower/, and the game-over line the level shows (assets/Sprites/UI/).

    python3 tools/pictures/tower.py

100 SVG units are one world unit; (0, 0) is where the object stands: the pedestal's foot, the
turret's pivot, a control's centre. Key numbers and prices are drawn as strokes (the game's
pictures carry no fonts). Standard library only; the output is the same on every run.
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites", "Plants", "Tower")
LINE = "#2a1c10"
PEA, LEAF, NUT, SUN = "#6cc04a", "#3f7f2a", "#b07a3c", "#ffd23f"
ICE, ICE_DARK = "#a8dcf0", "#5aa6cf"
STONE, STONE_DARK, STONE_LIGHT = "#9a9a92", "#6d6d66", "#c4c4bb"
WOOD, WOOD_DARK, PARCHMENT = "#a86e3a", "#6e4420", "#f3e2b3"

# Glyphs in a 10 x 14 box, y downward, drawn as strokes.
GLYPHS = {
    "W": "M0 0 L2.5 14 L5 5 L7.5 14 L10 0",
    "S": "M9.5 2.5 C8 0 2 -0.5 1 3 C0 6.5 10 7 9.5 10.5 C9 14.5 2 14.5 0.5 11.5",
    "1": "M2.5 3 L5.5 0 L5.5 14 M2.5 14 L8.5 14",
    "2": "M1 3.5 C1.5 0 8.5 -0.5 9 3.5 C9.5 7 1 10 0.5 14 L9.5 14",
    "3": "M1 1.5 C4 -0.5 9.5 0 9 3.5 C8.5 6 5 6.5 4 6.5 C6 6.5 10 7.5 9.5 10.5 C9 14.5 2 14.5 0.5 12",
    "4": "M7 14 L7 0 L0.5 10 L10 10",
    "0": "M5 0 C11 0 11 14 5 14 C-1 14 -1 0 5 0 Z",
    "+": "M5 3 L5 11 M1 7 L9 7",
}


def text(word, x, y, size=1.0, color=LINE, width=2.6):
    """`word` with its top left at (x, y), glyphs 10 x 14 times `size`, 3 apart."""
    parts = []
    for i, ch in enumerate(word):
        gx = x + i * 13 * size
        parts.append(f'<path transform="translate({gx:g} {y:g}) scale({size:g})" d="{GLYPHS[ch]}" '
                     f'fill="none" stroke="{color}" stroke-width="{width / size:g}" stroke-linecap="round" stroke-linejoin="round"/>')
    return "\n  ".join(parts)


def text_width(word, size=1.0):
    return (13 * len(word) - 3) * size


def svg(name, box, body, folder=OUT):
    x, y, w, h = box
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}">\n')
        f.write("  " + body.strip() + "\n</svg>\n")


def pea(cx, cy, r, fill=PEA, shine="#d8f5b8"):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{LINE}" stroke-width="{max(1.5, r / 3):g}"/>'
            f'<circle cx="{cx - r * 0.35:g}" cy="{cy - r * 0.35:g}" r="{r * 0.3:g}" fill="{shine}"/>')


def pod(cx, cy, scale=1.0, angle=0):
    return (f'<g transform="translate({cx} {cy}) rotate({angle}) scale({scale})">'
            f'<path d="M-12 0 C-12 -7 -2 -9 6 -8 C12 -7 15 -3 15 0 C15 3 12 7 6 8 C-2 9 -12 7 -12 0 Z" fill="{PEA}" stroke="{LINE}" stroke-width="2.5"/>'
            f'<path d="M-7 -1 C-1 -4 6 -4 11 -1" fill="none" stroke="{LEAF}" stroke-width="2" stroke-linecap="round"/>'
            f'<circle cx="-3" cy="2" r="2.4" fill="#8ad65e"/><circle cx="4" cy="2.2" r="2.4" fill="#8ad65e"/></g>')


def pedestal():
    return f"""
  <!-- a squat stone pedestal on a ring of earth, a wooden rack across its front for the ammunition -->
  <ellipse cx="0" cy="2" rx="40" ry="7" fill="#6b4a26" stroke="{LINE}" stroke-width="3"/>
  <path d="M-30 0 L-24 -40 L24 -40 L30 0 Z" fill="{STONE}" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-24 -40 L-20 -12 L20 -12 L24 -40 Z" fill="{STONE_LIGHT}" opacity="0.55"/>
  <path d="M-29 -6 L29 -6 M-26 -25 L-4 -25 M6 -25 L26 -25 M-12 -25 L-12 -40 M12 -6 L12 -25" stroke="{STONE_DARK}" stroke-width="2" fill="none"/>
  <rect x="-32" y="-17" width="64" height="14" rx="3" fill="{WOOD}" stroke="{LINE}" stroke-width="3"/>
  <path d="M-29 -10 L29 -10" stroke="{WOOD_DARK}" stroke-width="1.5"/>
  <path d="M-30 -44 L30 -44 L27 -38 L-27 -38 Z" fill="{STONE_DARK}" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>
"""


def swivel():
    return f"""
  <!-- the swivel the heads sit on: an iron ring with a pin -->
  <ellipse cx="0" cy="6" rx="22" ry="8" fill="#7c8791" stroke="{LINE}" stroke-width="3"/>
  <ellipse cx="0" cy="4" rx="14" ry="4.5" fill="#a9b4bd"/>
  <circle cx="0" cy="4" r="3" fill="{LINE}"/>
"""


def leaves(color=LEAF):
    return (f'<path d="M-14 -6 C-28 -22 -26 -30 -16 -30 C-10 -22 -10 -14 -14 -6 Z" fill="{color}" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M-18 -2 C-34 -6 -38 -14 -32 -18 C-24 -14 -20 -8 -18 -2 Z" fill="{color}" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>')


def head_podhead():
    return f"""
  <!-- weapon 1, the pea pod: a long green pod-barrel, split along its back, three peas in view -->
  {leaves()}
  <path d="M-20 0 C-20 -16 -2 -20 18 -17 C34 -15 44 -9 45 0 C44 9 34 15 18 17 C-2 20 -20 16 -20 0 Z" fill="{PEA}" stroke="{LINE}" stroke-width="3"/>
  <path d="M-18 6 C-8 12 18 13 40 6 C36 13 28 16 18 17 C-2 20 -17 15 -18 6 Z" fill="#4f9e36"/>
  <path d="M-8 -13 C4 -17 22 -17 34 -11 C22 -7 4 -7 -8 -13 Z" fill="{LEAF}" stroke="{LINE}" stroke-width="2"/>
  <g fill="#8ad65e" stroke="{LINE}" stroke-width="2"><circle cx="2" cy="-12" r="4.5"/><circle cx="13" cy="-13" r="4.5"/><circle cx="24" cy="-12" r="4.5"/></g>
  <ellipse cx="44" cy="2" rx="4" ry="8" fill="#2f5f1c" stroke="{LINE}" stroke-width="2.5"/>
  <circle cx="10" cy="2" r="4" fill="{LINE}"/><circle cx="9" cy="0.8" r="1.3" fill="#fff"/>
"""


def head_snowpea():
    return f"""
  <!-- weapon 2, the snow pea: a frosty blue head with icy leaves and a frost crest -->
  {leaves("#7fc3e3")}
  <path d="M-12 -22 L-6 -32 L0 -23 L6 -34 L11 -22" fill="#e6f6ff" stroke="{LINE}" stroke-width="2.5" stroke-linejoin="round"/>
  <circle cx="2" cy="0" r="22" fill="{ICE}" stroke="{LINE}" stroke-width="3"/>
  <path d="M-18 8 C-10 20 14 20 22 6 C20 16 10 22 2 22 C-10 22 -17 16 -18 8 Z" fill="{ICE_DARK}"/>
  <rect x="18" y="-9" width="22" height="18" rx="6" fill="{ICE}" stroke="{LINE}" stroke-width="3"/>
  <ellipse cx="40" cy="0" rx="5" ry="9" fill="#2d6f96" stroke="{LINE}" stroke-width="2.5"/>
  <circle cx="-6" cy="-9" r="5" fill="#f4fcff"/>
  <circle cx="6" cy="-3" r="4" fill="{LINE}"/><circle cx="5" cy="-4.3" r="1.3" fill="#fff"/>
  <path d="M-2 -12 L12 -9" stroke="{LINE}" stroke-width="2.5" stroke-linecap="round"/>
"""


def gatling_body():
    return f"""
  <!-- weapon 3, the gatling pea: its leaves and the dark green helmet band behind the head -->
  {leaves("#2f6a1f")}
  <path d="M-22 -4 C-22 -26 18 -30 22 -6 Z" fill="#55606a" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-16 -12 L16 -14" stroke="#a9b4bd" stroke-width="3" stroke-linecap="round"/>
"""


def gatling_head():
    return f"""
  <!-- the gatling head: a dark pea with a drum of four barrels; the drum kicks back at each shot -->
  <circle cx="0" cy="2" r="20" fill="#4f9e36" stroke="{LINE}" stroke-width="3"/>
  <path d="M-16 12 C-6 22 12 20 18 8 C16 18 8 22 0 22 C-10 22 -15 18 -16 12 Z" fill="#357a24"/>
  <rect x="14" y="-12" width="30" height="28" rx="5" fill="#7c8791" stroke="{LINE}" stroke-width="3"/>
  <path d="M16 -5 L44 -5 M16 2 L44 2 M16 9 L44 9" stroke="{LINE}" stroke-width="2"/>
  <g fill="{LINE}"><circle cx="44" cy="-8.5" r="2.6"/><circle cx="44" cy="-1.5" r="2.6"/><circle cx="44" cy="5.5" r="2.6"/><circle cx="44" cy="12" r="2.6"/></g>
  <rect x="26" y="-15" width="6" height="34" rx="2" fill="#a9b4bd" stroke="{LINE}" stroke-width="2"/>
  <circle cx="0" cy="-5" r="4" fill="{LINE}"/><circle cx="-1" cy="-6.3" r="1.3" fill="#fff"/>
  <path d="M-8 -12 L6 -10" stroke="{LINE}" stroke-width="3" stroke-linecap="round"/>
"""


def head_scatter():
    return f"""
  <!-- weapon 4, the scatter pea: a yellow-green head with a wide flared mouth rimmed in orange -->
  {leaves()}
  <circle cx="0" cy="0" r="21" fill="#b4d84a" stroke="{LINE}" stroke-width="3"/>
  <path d="M-16 10 C-6 20 12 20 20 8 C16 18 8 21 0 21 C-10 21 -15 16 -16 10 Z" fill="#8fb33a"/>
  <path d="M16 -7 L34 -15 C42 -16 44 16 34 15 L16 7 Z" fill="#b4d84a" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="38" cy="0" rx="6" ry="15" fill="#e8892f" stroke="{LINE}" stroke-width="3"/>
  <ellipse cx="39" cy="0" rx="3" ry="10" fill="#5a3a12"/>
  <circle cx="-2" cy="-6" r="4" fill="{LINE}"/><circle cx="-3" cy="-7.3" r="1.3" fill="#fff"/>
"""


def ammo():
    return {
        "pea": pea(0, -4, 4),
        "snowpea": pea(0, -4, 4, ICE, "#f4fcff"),
        "PeaPod": pod(0, -4, 0.35, -90),
    }


def button(glyph_word, size=76):
    h = size / 2
    return (f'<rect x="{-h + 2}" y="{-h + 2}" width="{size - 4}" height="{size - 4}" rx="10" fill="{WOOD}" stroke="{LINE}" stroke-width="3"/>'
            f'<rect x="{-h + 8}" y="{-h + 8}" width="{size - 16}" height="{size - 16}" rx="7" fill="{PARCHMENT}" stroke="{WOOD_DARK}" stroke-width="2"/>'
            f'<circle cx="{-h + 16}" cy="{-h + 17}" r="11" fill="{SUN}" stroke="{LINE}" stroke-width="2.5"/>'
            + text(glyph_word, -h + 12.6, -h + 12, 0.68, LINE, 2.6))


def turn_control(up):
    # An arrow curving up (or down) round the turret, with its key in a corner.
    d = -1 if up else 1
    arrow = (f'<path d="M-20 {18 * -d} C-20 {-2 * -d} -6 {-16 * -d} 14 {-16 * -d}" fill="none" stroke="{LINE}" stroke-width="13" stroke-linecap="round"/>'
             f'<path d="M-20 {18 * -d} C-20 {-2 * -d} -6 {-16 * -d} 14 {-16 * -d}" fill="none" stroke="{PEA}" stroke-width="7" stroke-linecap="round"/>'
             f'<path d="M10 {-27 * -d} L27 {-16 * -d} L10 {-5 * -d} Z" fill="{PEA}" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>')
    h = 38
    corner = 20 if up else -20  # the key sits in the corner the arrow leaves free
    return (f'<rect x="{-h + 2}" y="{-h + 2}" width="72" height="72" rx="14" fill="{WOOD}" stroke="{LINE}" stroke-width="3"/>'
            f'<rect x="{-h + 8}" y="{-h + 8}" width="60" height="60" rx="10" fill="{PARCHMENT}" stroke="{WOOD_DARK}" stroke-width="2"/>'
            + arrow +
            f'<circle cx="20" cy="{corner}" r="12" fill="{SUN}" stroke="{LINE}" stroke-width="2.5"/>'
            + text("W" if up else "S", 16.6, corner - 4.8, 0.68))


def shop(icon, price):
    h = 38
    w = text_width(price, 0.9)
    return (f'<rect x="{-h + 2}" y="{-h + 2}" width="72" height="72" rx="8" fill="{WOOD_DARK}" stroke="{LINE}" stroke-width="3"/>'
            f'<rect x="{-h + 7}" y="{-h + 7}" width="62" height="40" rx="6" fill="{PARCHMENT}" stroke="{LINE}" stroke-width="2"/>'
            + icon +
            f'<circle cx="-20" cy="22" r="8" fill="{SUN}" stroke="{LINE}" stroke-width="2.2"/>'
            + text(price, -8, 15.5, 0.9, "#fff4d0", 2.8))


def main():
    svg("Base", (-44, -48, 88, 58), pedestal())
    svg("Swivel", (-26, -6, 52, 22), swivel())
    svg("PeaPodHead", (-40, -36, 92, 60), head_podhead())
    svg("SnowPeaHead", (-40, -38, 88, 64), head_snowpea())
    svg("GatlingBody", (-40, -34, 66, 40), gatling_body())
    svg("GatlingHead", (-24, -22, 72, 48), gatling_head())
    svg("ScatterHead", (-40, -36, 88, 62), head_scatter())
    for name, body in ammo().items():
        svg(name, (-6, -10, 12, 12), body)
    svg("TurnUp", (-38, -38, 76, 76), turn_control(True))
    svg("TurnDown", (-38, -38, 76, 76), turn_control(False))
    for n in "1234":
        svg("Key" + n, (-38, -38, 76, 76), button(n))
    icons = {
        "IconPeaPod": pod(0, 0, 1.1),
        "IconSnowPea": pea(-8, 2, 9, ICE, "#f4fcff") + pea(10, -4, 6, ICE, "#f4fcff"),
        "IconGatling": "".join(pea(x, 0, 5) for x in (-14, -3, 8)) + f'<path d="M16 -6 L24 -6 M16 0 L26 0 M16 6 L24 6" stroke="{LINE}" stroke-width="2.5" stroke-linecap="round"/>',
        "IconScatter": "".join(pea(14 * (i - 1) * 0.9 + 4, -10 + 10 * i, 4.5) for i in range(3)) + pea(-12, 0, 5),
    }
    for name, body in icons.items():
        svg(name, (-28, -22, 56, 44), body)
    speed = (pea(-10, -16, 8) + f'<path d="M2 -24 L14 -16 L2 -8 M12 -24 L24 -16 L12 -8" fill="none" stroke="{LINE}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>')
    extra = pea(8, -16, 9) + text("+", -26, -23, 1.0, LINE, 3.4)
    volley = "".join(pod(x, y, 0.55, a) for x, y, a in ((-14, -8, -20), (0, -16, 0), (14, -24, 20)))
    svg("ShopSpeed", (-38, -38, 76, 76), shop(speed, "200"))
    svg("ShopExtraPea", (-38, -38, 76, 76), shop(extra, "100"))
    svg("ShopVolley", (-38, -38, 76, 76), shop(volley, "100"))
    ui = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites", "UI")
    # The game-over line: a row of short garden stakes with a red cord, six units tall.
    stakes = "".join(f'<rect x="-4" y="{y - 14}" width="8" height="28" rx="2" fill="{NUT}" stroke="{LINE}" stroke-width="2.5"/>'
                     for y in range(-280, 281, 70))
    svg("GameOverLine", (-10, -300, 20, 600),
        f'<path d="M0 -300 L0 300" stroke="#d8323a" stroke-width="4" stroke-dasharray="14 8"/>{stakes}', ui)


if __name__ == "__main__":
    main()
