#!/usr/bin/python3
"""Writes the caption pictures assets/Sprites/UI/Caption/*.svg.

The renderer draws no <text>, so the lettering is the outline of each glyph of WenQuanYi Micro Hei
(Debian's fonts-wqy-microhei), written as paths; everything else is drawn here by hand. Needs
python3-fonttools (run it with Debian's /usr/bin/python3). Pivot: the centre of the picture. Run again after changing a text.
"""
import pathlib

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/Sprites/UI/Caption"

# name: (text, letter height in SVG units, fill, outline, banner)
CAPTIONS = {
    "StartReady": ("准备…", 120, "#ffd23f", "#2a1c10", False),
    "StartSet": ("预备…", 120, "#ffd23f", "#2a1c10", False),
    "StartPlant": ("种植！", 150, "#d8323a", "#2a1c10", False),
    "HugeWave": ("一大波僵尸正在接近！", 70, "#d8323a", "#2a1c10", True),
    "FinalWave": ("最后一波！", 130, "#d8323a", "#2a1c10", False),
}


def glyph_paths(font, text, height):
    """One path per glyph, laid on a baseline at y = 0 and centred on x = 0."""
    cmap = font.getBestCmap()
    glyphs = font.getGlyphSet()
    scale = height / font["head"].unitsPerEm
    advances = [font["hmtx"][cmap[ord(ch)]][0] * scale for ch in text]
    x = -sum(advances) / 2
    paths = []
    for ch, adv in zip(text, advances):
        pen = SVGPathPen(glyphs)
        glyphs[cmap[ord(ch)]].draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        paths.append(pen.getCommands())
        x += adv
    return paths, sum(advances)


def picture(font, text, height, fill, outline, banner):
    paths, width = glyph_paths(font, text, height)
    base = height * 0.36  # baseline below the centre, so the letters sit in the middle
    half_w, half_h = width / 2 + 40, height * 0.75
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-half_w:.0f} {-half_h:.0f} {2 * half_w:.0f} {2 * half_h:.0f}">']
    lines.append(f"  <!-- \"{text}\": lettering traced from WenQuanYi Micro Hei by tools/pictures/captions.py. -->")
    if banner:
        w, h = half_w - 6, height * 0.68
        lines.append(f'  <rect x="{-w:.0f}" y="{-h:.0f}" width="{2 * w:.0f}" height="{2 * h:.0f}" rx="18" '
                     f'fill="#f3e3b5" stroke="{outline}" stroke-width="5"/>')
        lines.append(f'  <path d="M{-w + 14:.0f} {-h + 10:.0f} H{w - 14:.0f}" stroke="#ffffff" stroke-opacity="0.5" '
                     'stroke-width="4" stroke-linecap="round"/>')
    g = f'<g transform="translate(0 {base:.1f})">'
    # A thick dark outline under the letters, then the letters with a light rim on top.
    lines.append(f"  {g}")
    for d in paths:
        lines.append(f'    <path d="{d}" fill="{outline}" stroke="{outline}" stroke-width="{height * 0.12:.1f}" stroke-linejoin="round"/>')
    for d in paths:
        lines.append(f'    <path d="{d}" fill="{fill}"/>')
    lines.append("  </g>")
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    font = TTCollection(FONT).fonts[0]
    OUT.mkdir(parents=True, exist_ok=True)
    for name, lettering in CAPTIONS.items():
        (OUT / f"{name}.svg").write_text(picture(font, *lettering), encoding="utf-8")
        print(f"wrote Sprites/UI/Caption/{name}.svg")


if __name__ == "__main__":
    main()
