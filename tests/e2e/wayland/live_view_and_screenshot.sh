#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Inside the headless Wayland session with its portal: a background of one colour (swaybg, a
# Wayland client) and a window of another at the top-left corner (an X11 program through
# XWayland). The live view reads the screen cast: its inspected pixel at the locked point, the
# corner, has the window's colour, and moved by the arrow keys past the window, the background's;
# View > Pick a Point picks the point on a picture of the screen, by a click or by the keys, and
# the colour grab key ("c") picks its point there too and shows the window's colour in Color Info.
# Paste From... > Entire Desktop adds a history entry of the output's size showing both colours.
#   live_view_and_screenshot.sh <path to lupora>
source "$(dirname "$0")/common.sh"
background='#3366CC'
marker='#CC3333'

swaybg -c "$background" >/dev/null 2>&1 &
pids+=($!)
display -size 100x80 -title lupora-marker "xc:$marker" >/dev/null 2>&1 &
pids+=($!)
place lupora-marker 0 0

start
place Lupora 400 300
shows "0, 0  $marker"
press "push button" OK # the note on what works on Wayland, a window titled Lupora too
sleep 0.3
main=$(xdotool search --onlyvisible --name '^Lupora$' | head -n1)
xdotool windowactivate --sync "$main"
xdotool key L
shows "Locked Image"
xdotool key --delay 5 --repeat 120 Right
shows "120, 0  $background"

# View > Pick a Point: the screen over the monitor, where a click picks the point to lock on,
# and the arrow keys with Enter move it from there.
pick() {
  press "menu item" "Pick a Point"
  wait_for_overlay
}
wait_for_overlay() {
  local overlay=
  for _ in $(seq 50); do
    overlay=$(xdotool search --onlyvisible --name '^Pick a Point$' 2>/dev/null | head -n1) || true
    [[ -n "$overlay" ]] && break
    sleep 0.2
  done
  [[ -n "$overlay" ]] || fail "no Pick a Point overlay showed"
  xdotool windowactivate --sync "$overlay" 2>/dev/null || true
}
pick
xdotool mousemove 50 40 click 1
shows "50, 40  $marker"
pick
xdotool key --delay 20 shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right \
  shift+Right shift+Right shift+Right shift+Right Down Return
shows "150, 41  $background"
shows "Locked Image"

# The colour grab key, with the pointer unknown, has its point picked the same way and shows the
# colour picked in Color Info.
xdotool windowactivate --sync "$main"
xdotool key c
wait_for_overlay
xdotool mousemove 50 40 click 1
for text in "R:204 CC" "G: 51 33" "B: 51 33"; do
  shows "$text"
done
info=$(xdotool search --onlyvisible --name '^Color Info$' | head -n1)
[[ -n "$info" ]] || fail "the colour grab opened no Color Info"
xdotool windowactivate --sync "$info" key Escape

press "menu item" "Entire Desktop"
shows "Zoom Percent: 100%"
quit

grep -q '^Count=1$' "$ini" || fail "the desktop's picture was not kept in the history: $(cat "$ini")"
picture=$(sed -n 's/^Item0=\([^,]*\),.*/\1/p' "$ini")
[[ -f "$picture" ]] || fail "the history entry's picture is missing: $(cat "$ini")"
size=$(identify -format '%wx%h' "$picture")
[[ "$size" == 1280x1024 ]] || fail "the desktop's picture is $size, not the output's 1280x1024"
[[ "$(colour_at "$picture" 50 40)" == "$marker" ]] ||
  fail "the desktop's picture shows $(colour_at "$picture" 50 40) where the window is"
[[ "$(colour_at "$picture" 1270 1010)" == "$background" ]] ||
  fail "the desktop's picture shows $(colour_at "$picture" 1270 1010) on the background"
echo "live view and screenshot on Wayland: ok"
