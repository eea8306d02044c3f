#!/usr/bin/env python3
"""Writes the program's icon as SVG into dist/icons/ (the launcher and software-centre icon).

A rounded tile in the game's teal with a 3 x 3 box of a Sudoku grid on it: light cells, two
given digits and one highlighted cell. Digits are drawn as strokes, so the icon needs no font
and renders the same everywhere. The PNG sizes are rendered from it at build time.

Run from anywhere: python3 tools/textures/make_app_icon.py
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dist", "icons",
                   "org.numerella.Numerella.svg")

# Digit glyphs on a 10 x 16 box, as stroke paths.
DIGITS = {
    "1": "M3 3 L6 1 L6 15",
    "5": "M9 1 L2 1 L1.5 7 C3 6 5 5.6 6.5 6.2 C9.5 7.3 9.5 13 6.5 14.6 C4.5 15.6 2 15 1 13.5",
    "9": "M9 6 C9 2 7 1 5 1 C2.5 1 1 3 1 5.5 C1 8 2.8 9.6 5 9.6 C7 9.6 9 8 9 6 L9 10 C9 13.5 7.5 15 5 15 "
         "C3.3 15 2 14.3 1.4 13",
}


def digit(d, cx, cy, size, color):
    scale = size / 16.0
    x = cx - 5 * scale
    y = cy - 8 * scale
    return ('<path d="%s" transform="translate(%.2f %.2f) scale(%.4f)" fill="none" stroke="%s" '
            'stroke-width="%.2f" stroke-linecap="round" stroke-linejoin="round"/>'
            % (DIGITS[d], x, y, scale, color, 2.3))


def main():
    cell = 40
    gap = 6
    origin = (256 - (3 * cell + 2 * gap) * 1.45) / 2
    cells = []
    givens = {(0, 0): "5", (1, 2): "1", (2, 1): "9"}
    for r in range(3):
        for c in range(3):
            x = origin + c * (cell + gap) * 1.45
            y = origin + r * (cell + gap) * 1.45
            size = cell * 1.45
            fill = "#fff4d6" if (r, c) == (1, 1) else "#ffffff"
            cells.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="9" fill="%s"/>'
                         % (x, y, size, size, fill))
            if (r, c) == (1, 1):
                cells.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="9" fill="none" '
                             'stroke="#f2a41c" stroke-width="5"/>' % (x + 2.5, y + 2.5, size - 5, size - 5))
            if (r, c) in givens:
                cells.append(digit(givens[(r, c)], x + size / 2, y + size / 2, size * 0.62, "#1d4f5c"))
    svg = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2fa3a0"/>
      <stop offset="1" stop-color="#1a6f7a"/>
    </linearGradient>
  </defs>
  <rect x="8" y="12" width="240" height="240" rx="48" fill="#000000" fill-opacity="0.18"/>
  <rect x="8" y="6" width="240" height="240" rx="48" fill="url(#tile)"/>
  %s
</svg>
""" % "\n  ".join(cells)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
