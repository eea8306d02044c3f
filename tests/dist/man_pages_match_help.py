#!/usr/bin/env python3
"""The man pages say what the programs' --help says: the same options, the same commands of
numerella-cli, and the version --version prints.

usage: man_pages_match_help.py PROGRAM MAN_PAGE [PROGRAM MAN_PAGE ...]
"""
import re
import subprocess
import sys

OPTION = re.compile(r"--[a-z][a-z-]*")


def man_text(path):
    with open(path, encoding="utf-8") as f:
        # Roff escapes: "\-" is a minus, "\fB" and friends switch fonts.
        return re.sub(r"\\f[BIRP]", "", f.read().replace("\\-", "-"))


def check(program, page):
    problems = []
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    version = subprocess.run([program, "--version"], capture_output=True, text=True, check=True).stdout.split()[-1]
    man = man_text(page)
    in_help, in_man = set(OPTION.findall(help_text)), set(OPTION.findall(man))
    for option in sorted(in_help - in_man):
        problems.append("%s: %s is in --help but not in the man page" % (page, option))
    for option in sorted(in_man - in_help):
        problems.append("%s: %s is in the man page but not in --help" % (page, option))
    # Commands: the words that start a line of the help's command list.
    commands = re.findall(r"^  ([a-z]+)\b", help_text.split("Commands:")[1], re.M) if "Commands:" in help_text else []
    for command in sorted(set(commands)):
        if not re.search(r'^\.B[IR]? "?%s\b' % command, man, re.M):
            problems.append("%s: command %s is not described" % (page, command))
    th = re.search(r'^\.TH .*"[A-Za-z]+ ([0-9][^"]*)"', man, re.M)
    if not th or th.group(1) != version:
        problems.append("%s: the page's version %s is not %s" % (page, th.group(1) if th else "(none)", version))
    return problems


def main(args):
    if len(args) < 2 or len(args) % 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = []
    for program, page in zip(args[::2], args[1::2]):
        problems += check(program, page)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
