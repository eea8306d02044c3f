#!/usr/bin/env python3
"""Writes the puzzle screen's icons as SVG into assets/puzzle/.

Tool and button icons are round chips: a coloured disc with a soft top light and a white
glyph, so that they read on every table, light or dark. Disabled tools get a grey chip with a
faded glyph. Keypad glyphs (erase, note) are plain dark strokes for the light key tiles, with
light twins (-light) for the dark tiles of the dark cell styles.

Run from anywhere: python3 tools/textures/make_icons.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "puzzle")

STROKE = 'fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"'


def stroke(d, color="#ffffff", width=7.0):
    return '<path d="%s" %s/>' % (d, STROKE.format(c=color, w=width))


def fill(d, color="#ffffff"):
    return '<path d="%s" fill="%s"/>' % (d, color)


def chip(name, top, bottom, glyph, glyph_opacity=1.0):
    """A 96 x 96 disc from `top` to `bottom` colour with the glyph (SVG elements) on it."""
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96" width="96" height="96">
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{top}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
    <linearGradient id="light" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <circle cx="48" cy="50" r="44" fill="#000000" fill-opacity="0.22"/>
  <circle cx="48" cy="47" r="44" fill="url(#face)"/>
  <circle cx="48" cy="47" r="43" fill="none" stroke="#000000" stroke-opacity="0.12" stroke-width="2"/>
  <ellipse cx="48" cy="26" rx="32" ry="18" fill="url(#light)"/>
  <g opacity="{glyph_opacity}">
    {glyph}
  </g>
</svg>
"""
    write(name, svg)


def plain(name, glyph):
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96" width="96" height="96">
  {glyph}
</svg>
"""
    write(name, svg)


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def gear_path(cx, cy, outer, inner, teeth):
    """A closed gear outline with `teeth` flat-topped teeth."""
    points = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        for frac, radius in ((-0.30, inner), (-0.18, outer), (0.18, outer), (0.30, inner)):
            angle = a + frac * step
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    d = "M%.2f %.2f " % points[0] + " ".join("L%.2f %.2f" % p for p in points[1:]) + " Z"
    return d


GREY_TOP, GREY_BOTTOM = "#a3a8bf", "#80869f"
GREY_GLYPH = "#e6e8f0"

GLYPHS = {
    # A counter-clockwise arrow.
    "undo": stroke("M38 36 H57 A14 14 0 0 1 57 64 H40") + stroke("M47 25 L36 36 L47 47"),
    # A waste bin with its lid.
    "clear": stroke("M29 34 H67", width=6.5) + stroke("M41 34 V27 H55 V34", width=6)
    + stroke("M34 34 L37.5 70 H58.5 L62 34", width=6.5) + stroke("M44 44 V60", width=5)
    + stroke("M52 44 V60", width=5),
    # A light bulb.
    "hint": fill("M48 20 C36.4 20 28 28.6 28 39.5 C28 46.8 31.9 51.4 35.4 55.2 C37.6 57.6 39 60 39 63 V64 H57 V63"
                 " C57 60 58.4 57.6 60.6 55.2 C64.1 51.4 68 46.8 68 39.5 C68 28.6 59.6 20 48 20 Z")
    + stroke("M41 70.5 H55", width=5.5) + stroke("M43.5 77 H52.5", width=5.5),
    # A gear with a hole.
    "settings": '<path d="%s M48 38.5 A8.5 8.5 0 1 0 48 55.5 A8.5 8.5 0 1 0 48 38.5 Z" fill="#ffffff" fill-rule="evenodd"/>'
    % gear_path(48, 47, 27, 19.5, 8),
    # Leaving through a door: an open frame and an arrow pointing out.
    "exit": stroke("M49 28 H33 V66 H49", width=6.5) + stroke("M44 47 H70", width=6.5)
    + stroke("M61 37.5 L70.5 47 L61 56.5", width=6.5),
    # A floppy disk.
    "save": '<path d="M28 26 H60 L68 34 V68 H28 Z" fill="none" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>'
    + fill("M37 26 H57 V39 H37 Z") + '<rect x="36" y="50" width="24" height="18" rx="2" fill="#ffffff"/>',
    # A magic wand with sparkles.
    "solve": stroke("M30 68 L58 40", width=7.5)
    + fill("M64 20 L66.5 27.5 L74 30 L66.5 32.5 L64 40 L61.5 32.5 L54 30 L61.5 27.5 Z")
    + fill("M38 24 L39.6 28.4 L44 30 L39.6 31.6 L38 36 L36.4 31.6 L32 30 L36.4 28.4 Z")
    + fill("M70 48 L71.4 51.6 L75 53 L71.4 54.4 L70 58 L68.6 54.4 L65 53 L68.6 51.6 Z"),
    # An eye.
    "answer": stroke("M22 47 C30 35 39 30 48 30 C57 30 66 35 74 47 C66 59 57 64 48 64 C39 64 30 59 22 47 Z", width=6)
    + '<circle cx="48" cy="47" r="9" fill="#ffffff"/>',
    "pause": '<rect x="34" y="30" width="10" height="34" rx="3" fill="#ffffff"/>'
    '<rect x="52" y="30" width="10" height="34" rx="3" fill="#ffffff"/>',
    "resume": fill("M39 29.5 C39 27.6 41 26.5 42.6 27.5 L68 45 C69.4 46 69.4 48 68 49 L42.6 66.5"
                   " C41 67.5 39 66.4 39 64.5 Z"),
}

CHIPS = {
    "undo": ("#5aa2ff", "#1f66dc"),
    "clear": ("#ff8a66", "#e0413a"),
    "hint": ("#ffd15c", "#ee9a00"),
    "settings": ("#a08cff", "#6248e0"),
    "exit": ("#ff7db3", "#d93d7c"),
    "save": ("#4ddb9a", "#17a163"),
    "solve": ("#d17bff", "#9333d6"),
    "answer": ("#4fd3f0", "#158fbf"),
    "pause": ("#7f8cf0", "#4050c0"),
    "resume": ("#4ddb9a", "#17a163"),
}

KEY_GLYPH = "#2b2e5c"
KEY_GLYPH_LIGHT = "#f4f4ff"


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (top, bottom) in CHIPS.items():
        chip(name, top, bottom, GLYPHS[name])
    for name in ("undo", "clear"):
        glyph = GLYPHS[name].replace("#ffffff", GREY_GLYPH)
        chip(name + "_off", GREY_TOP, GREY_BOTTOM, glyph, glyph_opacity=0.85)
    # Keypad: erase (a tag pointing left with a cross) and note mode (a pencil).
    for suffix, ink in (("", KEY_GLYPH), ("-light", KEY_GLYPH_LIGHT)):
        plain("erase" + suffix, stroke("M34 26 H76 V70 H34 L16 48 Z", ink, 6.5)
              + stroke("M46 38 L64 58 M64 38 L46 58", ink, 6.5))
        plain("note" + suffix, stroke("M24 72 L28 56 L62 22 L74 34 L40 68 Z", ink, 6.5)
              + stroke("M54 30 L66 42", ink, 6.5) + stroke("M24 72 L36 69", ink, 5))


if __name__ == "__main__":
    main()
