#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits until a running program shows a text, as a screen reader sees it (AT-SPI).

usage: accessible_text.py <application name> <text> [timeout seconds]
Exits 0 once an accessible object of the application is named (or described) <text>, 1 on
timeout.
"""
import sys
import time

import pyatspi


def shows(app_name, text):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != app_name:
            continue
        # A name, or the description that an owner-drawn panel (the status bar's second) carries.
        if pyatspi.findDescendant(
                app, lambda a: a is not None and text in (a.name, a.description)):
            return True
    return False


def main():
    app_name, text = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + (float(sys.argv[3]) if len(sys.argv) > 3 else 20)
    while time.monotonic() < deadline:
        try:
            if shows(app_name, text):
                return 0
        except Exception:  # the tree changes under us while the program starts
            pass
        time.sleep(0.2)
    print(f"{app_name} never showed {text!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
