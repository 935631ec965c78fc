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

import pyatspi

from accessible_press import until_found


def tell_state(control):
    enabled = control.getState().contains(pyatspi.STATE_ENABLED)
    print("enabled" if enabled else "disabled")
    return True


def main():
    app_name, role, name = sys.argv[1], sys.argv[2], sys.argv[3]
    timeout = float(sys.argv[4]) if len(sys.argv) > 4 else 20
    if until_found(app_name, role, name, timeout, tell_state):
        return 0
    print(f"{app_name} never showed a {role} {name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
