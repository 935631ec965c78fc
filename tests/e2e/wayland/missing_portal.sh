#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Inside the headless Wayland session without the desktop portal: the live view's share of the
# screen and Paste From... > Entire Desktop each say that the portal is missing, and Lupora stays
# usable on pictures: one pasted from the clipboard shows, and E&xit ends it cleanly.
#   missing_portal.sh <path to lupora>
source "$(dirname "$0")/common.sh"
missing="The desktop portal (xdg-desktop-portal) is not running, so Lupora cannot read the screen \
of this Wayland session. Install xdg-desktop-portal and the portal back end of this desktop."

start
shows "$missing"
close_notes # the share's message and the note on what works on Wayland

press "menu item" "Entire Desktop"
shows "$missing"
close_notes

convert -size 120x80 'xc:#33CC66' "$work/pasted.png"
# -quiet keeps xclip in the foreground, so that it is the process killed at the end.
xclip -quiet -selection clipboard -t image/png -i "$work/pasted.png" >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
main=$(xdotool search --onlyvisible --name '^Lupora$' | head -n1)
xdotool windowactivate --sync "$main"
xdotool key ctrl+v
shows "Clipboard image"
quit
echo "missing portal on Wayland: ok"
