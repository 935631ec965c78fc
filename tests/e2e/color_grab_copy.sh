#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A colour grab as a person makes it: the desktop filled with one colour, the pointer over it,
# "c" opens Color Info with the colour's readouts, Enter copies it, Ctrl+C there copies the main
# window's view, a copy format chosen in the list stays chosen in the next dialog and after a
# restart, and a favourite added and renamed survives a restart.
#   color_grab_copy.sh <path to lupora>
source "$(dirname "$0")/session.sh"
xsetroot -solid '#FF8C0A'

# Grabs the colour under a point of the desktop away from the window; prints the dialog's id.
grab() {
  xdotool windowactivate --sync "$main"
  xdotool mousemove 1200 950
  sleep 0.3
  xdotool key c
  timeout 10 xdotool search --sync --onlyvisible --name '^Color Info$' | head -n1 ||
    fail "c did not open Color Info"
}
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
# Something else on the clipboard, so that a copy shows.
reset_clipboard() { printf 'nothing' | xclip -i -selection clipboard; }
expect_clipboard() {
  for _ in $(seq 30); do
    [[ "$(clipboard)" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "the clipboard holds '$(clipboard)', not '$1'"
}
# Waits until the clipboard holds a picture that shows `colour` (RRGGBB). (The view around the
# pointer shows the desktop, and the dialog that opened there.)
expect_picture_showing() {
  local colours=
  for _ in $(seq 30); do
    colours=$(timeout 5 xclip -o -selection clipboard -t image/png 2>/dev/null |
      convert png:- -unique-colors -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' || true)
    grep -qx "#$1" <<<"$colours" && return 0
    sleep 0.1
  done
  fail "the clipboard holds no picture showing #$1 (its colours: '$(echo $colours)')"
}
# Clicks a control of the program found by its role and name, as a screen reader finds it.
click() { /usr/bin/python3 "$here/accessible_click.py" Lupora "$@" || fail "no $1 '$2' to click"; }
close_dialog() {
  xdotool key Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Color Info$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "Escape did not close Color Info"
}

start
reset_clipboard
grab >/dev/null
for text in "R:255 FF" "G:140 8C" "B: 10 0A"; do
  /usr/bin/python3 "$here/accessible_text.py" Lupora "$text" || fail "Color Info does not show $text"
done
xdotool key Return
expect_clipboard "#FF8C0A"

# Ctrl+C in the dialog copies the main window's view, as it does there, and the dialog stays.
reset_clipboard
xdotool key ctrl+c
expect_picture_showing FF8C0A
xdotool search --onlyvisible --name '^Color Info$' >/dev/null || fail "Ctrl+C closed Color Info"

# The copy format list: the C++ format is the seventh entry.
click "combo box" "Copy Format"
sleep 0.5
xdotool key --delay 100 Down Down Down Down Down Down Return
sleep 0.3
click "push button" Copy
expect_clipboard "0x0A8CFF"
close_dialog
grep -qx 'lblCurrentFormat_Caption=6' "$ini" || fail "the format was not stored: $(cat "$ini")"

reset_clipboard
grab >/dev/null
xdotool key Return
expect_clipboard "0x0A8CFF"
close_dialog

# A favourite added under its proposed name, then renamed in the manager.
grab >/dev/null
click "push button" Add
ask=$(timeout 10 xdotool search --sync --onlyvisible --name '^Favorite Color Name$' | head -n1) ||
  fail "Add did not ask for a name"
xdotool key Return
sleep 0.3
click "push button" Manage
manager=$(timeout 10 xdotool search --sync --onlyvisible --name '^Favorite Colors$' | head -n1) ||
  fail "Manage did not open the manager"
xdotool mousemove --window "$manager" 60 20 click 1 # the first favourite
click "push button" Rename
timeout 10 xdotool search --sync --onlyvisible --name '^Rename Favorite Color$' >/dev/null ||
  fail "Rename did not ask for a name"
xdotool key ctrl+a
xdotool type --delay 50 'sunset'
xdotool key Return
sleep 0.3
click "push button" Ok
sleep 0.3
close_dialog
quit

grep -q '^Item0=sunset$' "$ini" || fail "the renamed favourite was not stored: $(cat "$ini")"
grep -q '^Item0=691455$' "$ini" || fail "the favourite's colour was not stored: $(cat "$ini")"

start
reset_clipboard
grab >/dev/null
xdotool key Return
expect_clipboard "0x0A8CFF"
close_dialog
quit
grep -q '^Item0=sunset$' "$ini" || fail "the favourite did not survive a restart: $(cat "$ini")"
echo "PASS"
