#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The history as a person builds it: a picture pasted from the clipboard, three files opened at
# once, the last one zoomed and dragged; after E&xit and a new start the entries come back and
# the selected one shows at its zoom and scroll position.
#   history_round_trip.sh <path to lupora>
source "$(dirname "$0")/session.sh"
export XDG_CACHE_HOME="$work/cache"
mkdir -p "$work/pictures"
cd "$work/pictures" # where the open dialog starts
convert -size 120x80 xc:'#3366cc' pasted.png
convert -size 200x100 xc:'#cc3333' one.png
convert -size 300x200 xc:'#33cc33' two.jpg
convert -size 1500x1200 gradient:yellow-purple three.png

start
xdotool windowactivate --sync "$main"
# -quiet keeps xclip in the foreground, so that it is the process killed at the end.
xclip -quiet -selection clipboard -t image/png -i pasted.png >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
xdotool key ctrl+v
shows "Clipboard image"

xdotool key ctrl+o
timeout 10 xdotool search --sync --onlyvisible --name '^Open$' >/dev/null ||
  fail "Ctrl+O did not open the dialog"
sleep 0.5
xdotool type --delay 20 '"one.png" "two.jpg" "three.png"'
xdotool key Return
shows "File: \"$work/pictures/three.png\""
shows "Zoom Percent: 100%"

# The third file at 150 %, dragged 100 pixels left and 60 up.
xdotool key plus plus
shows "Zoom Percent: 150%"
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 400)) $((Y + 300)) mousedown 1
xdotool mousemove $((X + 350)) $((Y + 270))
xdotool mousemove $((X + 300)) $((Y + 240)) mouseup 1
sleep 0.3
quit

grep -q '^Count=4$' "$ini" || fail "four entries were not stored: $(cat "$ini")"
line=$(grep -E "^Item[0-9]+=$work/pictures/three.png,Z=150,H=100,V=60\$" "$ini") ||
  fail "the third file's zoom and scroll were not stored: $(cat "$ini")"
grep -q '^lblHistoryItemIndex_Caption=3$' "$ini" || fail "the selection was not stored"

start
xdotool windowactivate --sync "$main"
shows "File: \"$work/pictures/three.png\""
shows "Zoom Percent: 150%"
quit
grep -qx "$line" "$ini" || fail "the restored entry lost its zoom or scroll: $(cat "$ini")"
echo "history round trip: ok"
