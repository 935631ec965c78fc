#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on a private virtual desktop: Xvfb, openbox as window manager and trayer as
# notification area (so that Qt reports a system tray). Everything started here is stopped after.
set -euo pipefail

geometry="${LUPORA_XVFB_GEOMETRY:-1280x1024x24}"
# Further server options, for example "-extension MIT-SHM" for a server without shared memory.
read -r -a extra_args <<<"${LUPORA_XVFB_ARGS:-}"
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp "${extra_args[@]}" 3>"$fdfile" 2>/dev/null &
xvfb_pid=$!
pids=("$xvfb_pid")
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$fdfile"
}
trap cleanup EXIT

for _ in $(seq 100); do
  [[ -s "$fdfile" ]] && break
  sleep 0.1
done
[[ -s "$fdfile" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$fdfile")"
# For measurements of this display's server (other Xvfb processes may be running).
export LUPORA_XVFB_PID=$xvfb_pid
unset WAYLAND_DISPLAY


openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
trayer --edge bottom --align right --widthtype pixel --width 64 --height 24 >/dev/null 2>&1 &
pids+=($!)
export LUPORA_TRAYER_PID=$! # a test may end the notification area to see what follows
sleep 0.5

# Monitors to divide the screen into, separated by "|": each the arguments of one
# `xrandr --setmonitor` (a name that starts with "*" is the primary monitor). The window
# manager and the notification area are given a moment to take them in.
IFS='|' read -r -a monitors <<<"${LUPORA_XVFB_MONITORS:-}"
for monitor in "${monitors[@]}"; do
  read -r -a monitor_args <<<"$monitor"
  xrandr --setmonitor "${monitor_args[@]}" >/dev/null
done
[[ ${#monitors[@]} -eq 0 ]] || sleep 1

"$@"
