#!/usr/bin/env python3
"""Finds colours written out in the views outside the theme.

The game's colours live in qml/Theme.qml; every other QML or JavaScript file takes them from
there. A colour written out is a string that names a colour ("#rrggbb", "#aarrggbb", "white",
"transparent", ...) or a Qt.rgba / Qt.rgb / Qt.hsla / Qt.hsva / Qt.hsl / Qt.hsv call made of
numbers alone. A colour made from another one (Qt.darker(Theme.surface, 1.2), Qt.rgba(c.r, c.g,
c.b, 0.5)) is not written out and is allowed. Comments are passed over.

    tools/check_qml_colours.py [FOLDER...]     (default: the qml folder beside tools/)

Prints each one found as FOLDER/FILE:LINE: TEXT and exits 1 when there is any, 0 when there is none.
"""

import os
import re
import sys

THEME_FILE = "Theme.qml"
SOURCE_ENDINGS = (".qml", ".js", ".mjs")

# The colour names QML's colour type reads (the SVG names) and "transparent".
COLOUR_NAMES = frozenset("""
aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue blueviolet
brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson cyan
darkblue darkcyan darkgoldenrod darkgray darkgreen darkgrey darkkhaki darkmagenta
darkolivegreen darkorange darkorchid darkred darksalmon darkseagreen darkslateblue
darkslategray darkslategrey darkturquoise darkviolet deeppink deepskyblue dimgray dimgrey
dodgerblue firebrick floralwhite forestgreen fuchsia gainsboro ghostwhite gold goldenrod gray
grey green greenyellow honeydew hotpink indianred indigo ivory khaki lavender lavenderblush
lawngreen lemonchiffon lightblue lightcoral lightcyan lightgoldenrodyellow lightgray
lightgreen lightgrey lightpink lightsalmon lightseagreen lightskyblue lightslategray
lightslategrey lightsteelblue lightyellow lime limegreen linen magenta maroon
mediumaquamarine mediumblue mediumorchid mediumpurple mediumseagreen mediumslateblue
mediumspringgreen mediumturquoise mediumvioletred midnightblue mintcream mistyrose moccasin
navajowhite navy oldlace olive olivedrab orange orangered orchid palegoldenrod palegreen
paleturquoise palevioletred papayawhip peachpuff peru pink plum powderblue purple red
rosybrown royalblue saddlebrown salmon sandybrown seagreen seashell sienna silver skyblue
slateblue slategray slategrey snow springgreen steelblue tan teal thistle tomato turquoise
violet wheat white whitesmoke yellow yellowgreen transparent
""".split())

HEX_COLOUR = re.compile(r"#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})")
COLOUR_CALL = re.compile(r"\bQt\s*\.\s*(?:rgba|rgb|hsla|hsva|hsl|hsv)\s*\(")
# What the arguments of a colour written out with numbers are made of.
NUMBERS_ONLY = re.compile(r"[\d.\s,+\-*/()eE]*")


def strip_comments(text):
    """The text with its comments blanked (line breaks kept) and its strings as they are."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'`":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def call_arguments(line, start):
    """The text between the parenthesis opened just before `start` and its match on the line."""
    depth = 1
    for k in range(start, len(line)):
        if line[k] == "(":
            depth += 1
        elif line[k] == ")":
            depth -= 1
            if depth == 0:
                return line[start:k]
    return line[start:]


def colours_in_line(line):
    """The colours written out in one line (comments already blanked)."""
    found = []
    for match in re.finditer(r"\"([^\"\\\n]*)\"|'([^'\\\n]*)'", line):
        value = (match.group(1) if match.group(1) is not None else match.group(2)).strip()
        if HEX_COLOUR.fullmatch(value) or value.lower() in COLOUR_NAMES:
            found.append(match.group(0))
    for match in COLOUR_CALL.finditer(line):
        arguments = call_arguments(line, match.end())
        if NUMBERS_ONLY.fullmatch(arguments):
            found.append(match.group(0) + arguments + ")")
    return found


def check_file(path):
    """(line number, colour) for each colour written out in the file."""
    with open(path, encoding="utf-8") as f:
        text = strip_comments(f.read())
    return [(number, colour) for number, line in enumerate(text.split("\n"), 1) for colour in colours_in_line(line)]


def source_files(folder):
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS) and name != THEME_FILE:
                yield os.path.join(root, name)


def main(argv):
    folders = argv[1:] or [os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "qml")]
    found = 0
    for folder in folders:
        if not os.path.isdir(folder):
            print(f"{folder}: no such folder", file=sys.stderr)
            return 2
        # Files are named from the folder's parent on: qml/Cell.qml:116.
        base = os.path.dirname(os.path.abspath(folder))
        for path in source_files(folder):
            for number, colour in check_file(path):
                print(f"{os.path.relpath(path, base)}:{number}: colour {colour} belongs in {THEME_FILE}")
                found += 1
    if found:
        print(f"{found} colour(s) written out of {THEME_FILE}: add a well-named property there and use it.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
