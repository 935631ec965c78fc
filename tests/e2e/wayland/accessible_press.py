#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses a control of a running program through its accessible action, as a screen reader does.

usage: accessible_press.py <application name> <role> <name> [timeout seconds]
Finds the first accessible object of the application with the role (as AT-SPI names it: "push
button", "menu item", ...) and the name, and does its first action (press, toggle, ...). A menu
item is found while its menu is closed too, so that a command is chosen without the pointer: a
Wayland compositor does not let one client move the pointer over another. Exits 1 when none shows
up in time.
"""
import sys
import time

import pyatspi


def find(app_name, role, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != app_name:
            continue
        found = pyatspi.findDescendant(
            app, lambda a: a is not None and a.getRoleName() == role and a.name == name
            and (role == "menu item" or a.getState().contains(pyatspi.STATE_SHOWING)))
        if found is not None:
            return found
    return None


def until_found(app_name, role, name, timeout, use):
    """Hands the control to `use` as soon as it shows up, until `use` says it is done; False
    when the time runs out first."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            control = find(app_name, role, name)
            if control is not None and use(control):
                return True
        except Exception:  # the tree changes under us while a window opens
            pass
        time.sleep(0.2)
    return False


def press(control):
    action = control.queryAction()
    return action.nActions > 0 and action.doAction(0)


def main():
    app_name, role, name = sys.argv[1], sys.argv[2], sys.argv[3]
    timeout = float(sys.argv[4]) if len(sys.argv) > 4 else 20
    if until_found(app_name, role, name, timeout, press):
        return 0
    print(f"{app_name} never offered a {role} {name!r} to press", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
