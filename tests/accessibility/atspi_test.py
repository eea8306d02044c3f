"""The game as a screen reader meets it: through the AT-SPI tree of the running program.

Started by run_atspi_test.sh with the game already running on a private bus and display. It
finds the main menu's buttons by name, opens a puzzle with AT-SPI actions, picks an empty cell,
enters a digit and a note with the keypad's keys, and reads the cells' and keys' names back.
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

# How long a step may take to show on the bus: each wait ends as soon as it shows; the bound is
# for a machine busy with other work (15 s ran out once under a load of 13 on 15 cores).
TIMEOUT = 45.0
CELL = re.compile(r"^Row (\d), column (\d), (.*)$")
MENU_BUTTONS = ["Random Sudoku", "Daily Sudoku", "Sudoku Pyramids", "Custom Sudoku", "Sudoku Solver",
                "Settings", "Help"]


# What the game told the bus, as a screen reader hears it: (event type, source name, detail).
EVENTS = []


def record(event):
    try:
        name = event.source.name
    except Exception:  # the source may be gone already
        name = None
    EVENTS.append((event.type, name, event.detail1))


def pump():
    """Delivers the events that have arrived."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def told(kind, name):
    pump()
    return True if any(t.startswith(kind) and n == name for (t, n, _) in EVENTS) else None


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it gives something other than None; fails naming `what`. While a
    screen changes, a node found by a walk may be gone when it is asked about: that probe saw
    the tree half changed and counts as not found yet."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = probe()
        except GLib.GError as gone:
            if "No such object path" not in str(gone):
                raise
            found = None
        if found is not None:
            return found
        if time.monotonic() > end:
            fail("timed out waiting for " + what)
        time.sleep(0.1)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Numerella":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_nodes(app, role=None):
    return [n for n in walk(app) if showing(n) and (role is None or n.getRole() == role)]


def find(app, name, role=pyatspi.ROLE_PUSH_BUTTON):
    for node in shown_nodes(app, role):
        if node.name == name:
            return node
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%r has no Press action (%s)" % (node.name, names))
    action.doAction(names.index("Press"))


def cells(app):
    found = {}
    for node in shown_nodes(app, pyatspi.ROLE_TABLE_CELL):
        m = CELL.match(node.name)
        if m:
            found[(int(m.group(1)), int(m.group(2)))] = (node, m.group(3))
    return found if len(found) == 81 else None


def cell_name(app, place):
    board = cells(app)
    return board[place][0].name if board else None


def digit_key(app, digit):
    for node in shown_nodes(app, pyatspi.ROLE_PUSH_BUTTON):
        m = re.match(r"^%d, (\d) left$" % digit, node.name)
        if m:
            return node, int(m.group(1))
    return None


def main():
    pyatspi.Registry.registerEventListener(record, "object:state-changed:focused",
                                           "object:property-change:accessible-name")
    app = wait_for("the game on the accessibility bus", game)
    print("found the application %r" % app.name)

    # The main menu's buttons, by name.
    for name in MENU_BUTTONS:
        wait_for("main menu button %r" % name, lambda name=name: find(app, name))
    print("main menu buttons:", ", ".join(MENU_BUTTONS))

    # A first start greets with a message: a dialog named by its text, closed by its button.
    message = wait_for("the first start's message",
                       lambda: next((d for d in shown_nodes(app, pyatspi.ROLE_DIALOG) if d.name), None))
    print("message: %r" % message.name)
    if "hint points" not in message.name:
        fail("the first start's message does not say its text: %r" % message.name)
    press(wait_for("the message's OK button", lambda: find(app, "OK")))
    wait_for("the message to close", lambda: None if shown_nodes(app, pyatspi.ROLE_DIALOG) else True)

    press(find(app, "Random Sudoku"))
    press(wait_for("the level button Easy", lambda: find(app, "Easy")))

    # The board: 81 cells named by place and content.
    board = wait_for("the 81 cells of the puzzle", lambda: cells(app))
    grid = {}
    for place, (_, what) in board.items():
        m = re.match(r"^(\d), given$", what)
        grid[place] = int(m.group(1)) if m else 0
    givens = sum(1 for v in grid.values() if v)
    print("board: %d givens" % givens)
    if givens < 17:
        fail("the cells do not name their givens")
    if not find(app, "Undo, not available"):
        fail("Undo does not say it is not available before any entry")

    # An empty cell and a digit that clashes with nothing there.
    def peers(r, c):
        return [(rr, cc) for (rr, cc) in grid
                if (rr, cc) != (r, c) and (rr == r or cc == c or ((rr - 1) // 3 == (r - 1) // 3 and (cc - 1) // 3 == (c - 1) // 3))]

    def free_digits(place):
        used = {grid[p] for p in peers(*place)}
        return [d for d in range(1, 10) if d not in used]

    empties = [p for p in sorted(grid) if grid[p] == 0 and free_digits(p)]
    target = empties[0]
    digit = free_digits(target)[0]
    name = "Row %d, column %d, empty" % target
    if board[target][0].name != name:
        fail("an empty cell reads %r, not %r" % (board[target][0].name, name))

    press(board[target][0])
    wait_for("the cell to be selected and focused",
             lambda: True if all(cells(app)[target][0].getState().contains(s)
                                 for s in (pyatspi.STATE_SELECTED, pyatspi.STATE_FOCUSED)) else None)
    print("selected and focused: %r" % cell_name(app, target))
    wait_for("the focus event of the selected cell", lambda: told("object:state-changed:focused", name))

    key, left = wait_for("the key of digit %d" % digit, lambda: digit_key(app, digit))
    press(key)
    entered = "Row %d, column %d, %d" % (target[0], target[1], digit)
    wait_for("the cell to read %r" % entered, lambda: True if cell_name(app, target) == entered else None)
    print("entered: %r" % entered)
    wait_for("the focused cell to announce its new name",
             lambda: told("object:property-change:accessible-name", entered))
    print("announced: %r" % entered)
    wait_for("key %d to count one fewer left" % digit,
             lambda: True if digit_key(app, digit) and digit_key(app, digit)[1] == left - 1 else None)
    wait_for("Undo to be available", lambda: find(app, "Undo"))

    # A note: note mode on, another empty cell, a digit.
    notes_key = find(app, "Notes")
    if notes_key is None:
        fail("no Notes key")
    press(notes_key)
    wait_for("the Notes key to be checked",
             lambda: True if find(app, "Notes").getState().contains(pyatspi.STATE_CHECKED) else None)
    other = empties[1]
    press(cells(app)[other][0])
    note = free_digits(other)[-1]
    press(wait_for("the key of digit %d" % note, lambda: digit_key(app, note))[0])
    noted = "Row %d, column %d, empty, notes %d" % (other[0], other[1], note)
    wait_for("the cell to read %r" % noted, lambda: True if cell_name(app, other) == noted else None)
    print("noted: %r" % noted)
    print("PASS")


if __name__ == "__main__":
    main()
