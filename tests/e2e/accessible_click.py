#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Clicks a control of a running program found as a screen reader finds it (AT-SPI).

usage: accessible_click.py <application name> <role> [<name>] [timeout seconds]
Finds the first showing accessible object of the application with the role (as AT-SPI names
it: "push button", "combo box", "list item", ...) and, when given, the name (or description: a
list box is named by the item it shows), and clicks the middle of it with the pointer. Exits 1 when none shows up in time.
"""
import subprocess
import sys
import time

import pyatspi


def find(app_name, role, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != app_name:
            continue
        found = pyatspi.findDescendant(
            app, lambda a: a is not None and a.getRoleName() == role
            and (name is None or name in (a.name, a.description))
            and a.getState().contains(pyatspi.STATE_SHOWING))
        if found is not None:
            return found
    return None


def main():
    app_name, role = sys.argv[1], sys.argv[2]
    name = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] != "" else None
    deadline = time.monotonic() + (float(sys.argv[4]) if len(sys.argv) > 4 else 20)
    while time.monotonic() < deadline:
        try:
            control = find(app_name, role, name)
            if control is not None:
                box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if box.width > 0 and box.height > 0:
                    x, y = box.x + box.width // 2, box.y + box.height // 2
                    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                                   check=True)
                    return 0
        except Exception:  # the tree changes under us while a window opens
            pass
        time.sleep(0.2)
    print(f"{app_name} never showed a {role} {name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
