# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the scripts run inside the headless Wayland session share, sourced first thing by each:
# session.sh's scratch folder, accessibility bus, `shows` and `quit` (the session's own D-Bus
# bus serves them), and helpers for a desktop that lets no client move the pointer or place
# another's window: commands are pressed through their accessible actions and windows are placed
# by the compositor. portal_session.sh puts these scripts beside session.sh in one folder.
export LUPORA_E2E_SESSION=1
source "$(dirname "$0")/session.sh"
export XDG_CACHE_HOME="$work/cache"
unset QT_QPA_PLATFORM # the program chooses, as on a user's desktop

# Starts the program and waits for its window: its id in $main, its process in $lupora_pid.
# (Under XWayland a window may go while xdotool's --sync looks at it; this asks again instead.)
start() {
  "$lupora" >>"$work/out.log" 2>&1 &
  lupora_pid=$!
  pids+=("$lupora_pid")
  main=
  for _ in $(seq 150); do
    main=$(xdotool search --onlyvisible --name '^Lupora$' 2>/dev/null | head -n1) || true
    [[ -n "$main" ]] && return 0
    sleep 0.2
  done
  fail "no window titled Lupora appeared: $(cat "$work/out.log")"
}
# Presses a control or chooses a menu command: press ROLE NAME.
press() { /usr/bin/python3 "$here/accessible_press.py" Lupora "$@" || fail "no $1 '$2' to press"; }
# Closes every message and note that shows, by its OK button.
close_notes() {
  for _ in $(seq 10); do
    /usr/bin/python3 "$here/accessible_press.py" Lupora "push button" OK 1 2>/dev/null || return 0
    sleep 0.3
  done
  fail "the messages do not close"
}
# Waits for a window titled exactly `title` and moves it to x, y without a border: place TITLE X Y.
place() {
  for _ in $(seq 50); do
    if swaymsg "[title=\"^$1\$\"] border none, move position $2 $3" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.2
  done
  fail "no window titled $1 to place"
}
# The colour of a picture file's pixel as #RRGGBB: colour_at FILE X Y.
colour_at() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | sed 's/^/#/' | cut -c1-7
}
