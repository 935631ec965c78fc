#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the built program on a private virtual display for a while with its live view of about
# W x H device pixels at a zoom, and prints the processor time it and the X server spent per
# frame (80 ms period, 12.5 frames a second).
#   bench/measure-live-cpu.sh [lupora binary] [WxH] [zoom] [seconds] [moving|still]
# "moving" nudges the pointer every tick, so that every frame is new; "still" leaves pointer
# and screen alone, which the live view should notice and skip. With "xzoom" in place of the
# binary, xzoom (-mag zoom/100, -delay 80) is measured the same way, for comparison.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lupora=${1:-$here/../build/release/src/lupora}
size=${2:-800x600}
zoom=${3:-200}
seconds=${4:-20}
mode=${5:-moving}

if [[ -z "${LUPORA_MEASURE_INSIDE:-}" ]]; then
  export LUPORA_MEASURE_INSIDE=1
  export LUPORA_XVFB_GEOMETRY=${LUPORA_XVFB_GEOMETRY:-2560x1600x24}
  exec "$here/../scripts/with-desktop.sh" "$0" "$lupora" "$size" "$zoom" "$seconds" "$mode"
fi

width=${size%x*}
height=${size#*x}
menu_bar=24 # viewport mode: the view fills the window below the menu bar
config=$(mktemp -d)
trap 'kill $lupora_pid 2>/dev/null || true; rm -rf "$config"' EXIT
cat >"$config/Lupora.ini" <<INI
[TForm1]
NormPos=0,0,$width,$((height + menu_bar))
Windowmode1_Checked=False
Viewportmode1_Checked=True
lblZoomPercent_Caption=$zoom
ViewCrosshairs1_Checked=True
INI

if [[ "$lupora" == xzoom ]]; then
  xzoom -mag $((zoom / 100)) -geometry "${size}+0+0" -delay 80 >/dev/null 2>&1 &
else
  XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb "$lupora" >/dev/null 2>&1 &
fi
lupora_pid=$!
xvfb_pid=$LUPORA_XVFB_PID # the server started for this run, not the newest of any
sleep 3

# Nanoseconds on the processor, summed over all threads of a process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f", sum}'; }
lupora_before=$(cpu_ns "$lupora_pid")
xvfb_before=$(cpu_ns "$xvfb_pid")
start=$(date +%s.%N)
if [[ "$mode" == moving ]]; then
  # One xdotool process for the whole run, so that starting it does not load the X server.
  moves=()
  for ((i = 0; i < seconds * 25 / 2; ++i)); do
    moves+=(mousemove "$((width + 50 + i % 1200))" 700 sleep 0.08)
  done
  xdotool "${moves[@]}"
else
  sleep "$seconds"
fi
elapsed=$(echo "$(date +%s.%N) - $start" | bc -l)
lupora_after=$(cpu_ns "$lupora_pid")
xvfb_after=$(cpu_ns "$xvfb_pid")

frames=$(echo "$elapsed / 0.08" | bc -l)
per_frame() { printf '%.3f' "$(echo "($2 - $1) / 1000000 / $frames" | bc -l)"; }
echo "view ~${size} at ${zoom} %, ${mode} pointer, ${elapsed%.*} s, $(printf %.0f "$frames") frames"
echo "$(basename "$lupora"):   $(per_frame "$lupora_before" "$lupora_after") ms CPU per frame"
echo "X server: $(per_frame "$xvfb_before" "$xvfb_after") ms CPU per frame"
