#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running program, read through AT-SPI (see a11y.sh).

  atspi.py controls WINDOW ROLE=NAME...   the window with this title holds each control
  atspi.py description TEXT               the canvas's description becomes TEXT
  atspi.py listen FILE                    writes each description the canvas announces to FILE

Every command polls in 10 ms steps until what it waits for holds, and fails after 10 s. Exit
status 0 on success, 1 with a message on stderr otherwise.
"""
import sys
import time

import pyatspi

APP = "Kurvio"
MAIN = "Kurvio Ver1.2"
CANVAS = "座標平面"
TIMEOUT = 10.0


def poll(what, check):
    """Runs check every 10 ms until it returns a true value, which it returns; fails after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    last = None
    while time.monotonic() < deadline:
        try:
            result, last = check()
        except Exception as error:  # a window that is still being built, or already gone
            result, last = None, repr(error)
        if result:
            return result
        time.sleep(0.01)
    sys.exit(f"atspi: {what} (last seen: {last})")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for child in app:
        if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def controls(root):
    """(role, name, description) of every object below root."""
    found = []

    def walk(node, depth):
        for child in node:
            if child is None:
                continue
            found.append((child.getRoleName(), child.name, child.description))
            if depth < 12:
                walk(child, depth + 1)

    walk(root, 0)
    return found


def expect_controls(title, expected):
    def check():
        win = window(title)
        if win is None:
            return None, f"no window {title!r}"
        seen = controls(win)
        pairs = {(role, name) for role, name, _ in seen}
        missing = [item for item in expected if item not in pairs]
        return not missing, f"missing {missing} among {sorted(pairs)}"

    poll(f"window {title!r} lacks controls", check)


def canvas():
    win = window(MAIN)
    if win is None:
        return None
    return pyatspi.findDescendant(win, lambda node: node is not None and node.name == CANVAS)


def expect_description(text):
    def check():
        node = canvas()
        if node is None:
            return None, "no canvas"
        node.clearCache()
        if node.getRoleName() != "image":
            return None, f"the canvas has the role {node.getRoleName()!r}"
        return node.description == text, repr(node.description)

    poll(f"the canvas's description is not {text!r}", check)


def listen(path):
    out = open(path, "w", encoding="utf-8", buffering=1)

    def heard(event):
        if event.source is not None and event.source.name == CANVAS:
            out.write(f"{event.source.description}\n")

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    out.write("listening\n")
    pyatspi.Registry.start()


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "controls" and len(argv) >= 3:
        expected = [tuple(item.split("=", 1)) for item in argv[3:]]
        expect_controls(argv[2], expected)
    elif command == "description" and len(argv) == 3:
        expect_description(argv[2])
    elif command == "listen" and len(argv) == 3:
        listen(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
