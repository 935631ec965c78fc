#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Inside the headless Wayland session, Lupora as a native Wayland client (no XWayland window):
# the menus grey out what such a client cannot do with its window, docking and staying on top,
# and keep the rest.
#   native_window.sh <path to lupora>
source "$(dirname "$0")/common.sh"

QT_QPA_PLATFORM=wayland "$lupora" >>"$work/out.log" 2>&1 &
lupora_pid=$!
pids+=("$lupora_pid")
close_notes
state() {
  /usr/bin/python3 "$here/accessible_enabled.py" Lupora "menu item" "$1" ||
    fail "no menu item '$1': $(cat "$work/out.log")"
}
for item in "Stay on top" "Top" "Right"; do
  [[ "$(state "$item")" == disabled ]] || fail "'$item' is offered to a native Wayland window"
done
[[ "$(state "Entire Desktop")" == enabled ]] || fail "'Entire Desktop' is greyed out as well"
kill "$lupora_pid"
echo "native Wayland window: ok"
