#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tells whether a control of a running program can be used, as a screen reader tells it.

usage: accessible_enabled.py <application name> <role> <name> [timeout seconds]
Prints "enabled" or "disabled" for the first accessible object of the application with the role
and the name (a menu item is found while its menu is closed too). Exits 1 when none shows up in
time.
"""
import sys
import time

import pyatspi

from accessible_press import find


def main():
    app_name, role, name = sys.argv[1], sys.argv[2], sys.argv[3]
    deadline = time.monotonic() + (float(sys.argv[4]) if len(sys.argv) > 4 else 20)
    while time.monotonic() < deadline:
        try:
            control = find(app_name, role, name)
            if control is not None:
                enabled = control.getState().contains(pyatspi.STATE_ENABLED)
                print("enabled" if enabled else "disabled")
                return 0
        except Exception:  # the tree changes under us while a window opens
            pass
        time.sleep(0.2)
    print(f"{app_name} never showed a {role} {name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
