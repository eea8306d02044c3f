#!/usr/bin/env python3
"""The colour check finds every way of writing a colour out and lets derived colours pass.

    check_qml_colours_test.py PATH/TO/check_qml_colours.py
"""

import importlib
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None


def load_check():
    sys.path.insert(0, os.path.dirname(CHECK))
    return importlib.import_module(os.path.splitext(os.path.basename(CHECK))[0])


class ColourCheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.check = load_check()

    def test_lines(self):
        # (line, the colours it writes out)
        cases = [
            ('color: "#33307a"', ['"#33307a"']),
            ('styleColor: "#80000000"', ['"#80000000"']),
            ("color: '#FFF'", ["'#FFF'"]),
            ('color: "#abcd"', ['"#abcd"']),
            ('fillColor: "transparent"', ['"transparent"']),
            ('color: "White"', ['"White"']),
            ('color: pressed ? "black" : Theme.surface', ['"black"']),
            ('color: index === 5 ? "#fff3cf" : "#eeecfb"', ['"#fff3cf"', '"#eeecfb"']),
            ('color: Qt.rgba(0.04, 0.05, 0.16, 0.55)', ['Qt.rgba(0.04, 0.05, 0.16, 0.55)']),
            ('color: Qt.rgb(1, 1, 1)', ['Qt.rgb(1, 1, 1)']),
            ('color: Qt.hsla(0.5, 0.2, 1 - 0.1, 1)', ['Qt.hsla(0.5, 0.2, 1 - 0.1, 1)']),
            ('color: Qt.hsva(.5, 1e-1, 1, (1))', ['Qt.hsva(.5, 1e-1, 1, (1))']),
            ('color: Qt.darker("#808080", 1.5)', ['"#808080"']),
            # Colours made from others, and strings that are no colour.
            ('color: Theme.surface', []),
            ('color: Qt.darker(key.face, 1.45)', []),
            ('color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, 0.38)', []),
            ('color: Qt.rgba(0.6 * slot.color.r, 0.6, 0.8, 1)', []),
            ('objectName: "HeaderCustom"', []),
            ('text: qsTr("Saved Puzzles")', []),
            ('source: "qrc:/assets/daily/level1.svg"', []),
            ('text: "#" + number', []),
            ('text: "#12"', []),
            ('text: "white noise"', []),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(self.check.colours_in_line(self.check.strip_comments(line)), expected)

    def test_comments_are_passed_over_and_lines_kept(self):
        text = ('// color: "white"\n'
                '/* a "#ffffff" face,\n'
                '   "black" edge */ color: Theme.surface\n'
                'text: "// not a comment"; color: "red"\n'
                "text: 'it\\'s'; color: '#000'\n")
        lines = self.check.strip_comments(text).split("\n")
        self.assertEqual([self.check.colours_in_line(line) for line in lines],
                         [[], [], [], ['"red"'], ["'#000'"], []])

    def test_the_command_names_file_and_line_and_passes_over_the_theme(self):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "sub"))
            files = {
                "Theme.qml": 'QtObject {\n    readonly property color surface: "#fbfaff"\n}\n',
                "Good.qml": 'Rectangle {\n    color: Theme.surface\n}\n',
                os.path.join("sub", "Bad.qml"): 'Rectangle {\n    // A shade.\n    color: Qt.rgba(0, 0, 0, 0.5)\n}\n',
                "helpers.js": 'function edge() { return "#1a000000" }\n',
            }
            for name, text in files.items():
                with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                    f.write(text)
            result = subprocess.run([sys.executable, CHECK, folder], capture_output=True, text=True)
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            reported = [line.split(": colour ")[0] for line in result.stdout.splitlines() if ": colour " in line]
            name = os.path.basename(folder)
            self.assertEqual(reported, [os.path.join(name, "helpers.js") + ":1", os.path.join(name, "sub", "Bad.qml") + ":3"])

            os.remove(os.path.join(folder, "sub", "Bad.qml"))
            os.remove(os.path.join(folder, "helpers.js"))
            result = subprocess.run([sys.executable, CHECK, folder], capture_output=True, text=True)
            self.assertEqual((result.returncode, result.stdout), (0, ""))


if __name__ == "__main__":
    if CHECK is None:
        sys.exit("usage: check_qml_colours_test.py PATH/TO/check_qml_colours.py")
    unittest.main(verbosity=2)
