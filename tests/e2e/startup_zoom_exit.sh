#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the built program on the current X display with an empty configuration folder, reads
# its title and status text as a person (or a screen reader) would, types "+" twice, ends it
# with "E&xit" and checks the settings file it wrote.
#   startup_zoom_exit.sh <path to lupora> <path to print_setting_keys>
setting_keys=$2
source "$(dirname "$0")/session.sh"

start
window=$main
[[ "$(xdotool getwindowname "$window")" == "Lupora" ]] || fail "the title is not Lupora"
/usr/bin/python3 "$here/accessible_text.py" Lupora "Zoom Percent: 200%" ||
  fail "the status bar does not read Zoom Percent: 200%"

xdotool windowactivate --sync "$window"
xdotool type --delay 150 '++'
/usr/bin/python3 "$here/accessible_text.py" Lupora "Zoom Percent: 300%" ||
  fail "two + keys did not lead to 300 %"

quit

[[ -f "$ini" ]] || fail "no settings file was written"
grep -qx 'lblZoomPercent_Caption=300' "$ini" || fail "the zoom was not stored: $(cat "$ini")"

keys=$(awk '/^\[/{inside=($0=="[TForm1]"); next} inside && /=/{sub(/=.*/, ""); print}' "$ini" |
  sed -E 's/\([0-9]+x[0-9]+\)/(WxH)/' | paste -sd, -)
# The placement's keys, then the window's settings in the order of its settings table.
expected="FormVersion,Flags,ShowCmd,PixelsPerInch,MinMaxPos(WxH),MinMaxPos,NormPos(WxH),NormPos,Visible,\
$("$setting_keys" | paste -sd, -)"
[[ "$keys" == "$expected" ]] || fail "section TForm1 has the keys $keys"
echo "PASS"
