#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The live view's processor cost beside xzoom's, on a private 1920x1080 display with a window
# manager and a busy spot (an xterm printing a line every 20 ms). In interleaved rounds it runs
# nothing (the X server's idle with the busy spot), Lupora (view 800x600 at 200 %, crosshairs on,
# from a clean settings folder) and xzoom (-mag 2 over the same 400x300 area), each for a while,
# and takes the CPU per second of the program and of the X server above that idle. Two cases:
#   busy  - the pointer (and so the magnified area) over the busy xterm;
#   still - the pointer over still background, the busy xterm elsewhere on the screen.
# Prints each round and the ratios Lupora / xzoom (program + X server) as min / median / max.
#   bench/measure-live-cpu.sh [lupora binary] [rounds] [seconds per run]
# CPU comes from /proc/PID/task/*/schedstat (nanoseconds on the processor) rather than the
# utime + stime of /proc/PID/stat, whose 10 ms clock ticks are too coarse for 1 ms/s figures.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lupora=$(realpath "${1:-$here/../build/release/src/lupora}")
rounds=${2:-5}
seconds=${3:-6}

if [[ -z "${LUPORA_MEASURE_INSIDE:-}" ]]; then
  export LUPORA_MEASURE_INSIDE=1
  export LUPORA_XVFB_GEOMETRY=1920x1080x24
  exec "$here/../scripts/with-desktop.sh" "$0" "$lupora" "$rounds" "$seconds"
fi

xzoom=$(command -v xzoom) || { echo "xzoom is missing (apt-get install xzoom)" >&2; exit 1; }
xvfb_pid=$LUPORA_XVFB_PID # the server started for this run, not the newest of any
warmup=2
work=$(mktemp -d)
program_pid=
busy_pid=
stop_program() {
  if [[ -n "$program_pid" ]]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
  fi
}
trap 'stop_program; [[ -z "$busy_pid" ]] || kill "$busy_pid" 2>/dev/null; rm -rf "$work"' EXIT

# The busy spot: about 360x260 pixels at 1200,100.
xterm -geometry 60x20+1200+100 -e sh -c 'while :; do date +%T.%N; sleep 0.02; done' 2>/dev/null &
busy_pid=$!
sleep 1
busy_centre=(1383 233)
still_centre=(1383 800) # the area 1183..1583 x 650..950 holds only the background

# Nanoseconds on the processor, summed over all threads of a process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {printf "%.0f", sum}'; }
now_ns() { date +%s%N; }

# Starts "none", "lupora" or "xzoom" magnifying the area around the pointer.
start_program() {
  local x=$1 y=$2
  case "$3" in
  none) program_pid= ;;
  lupora)
    local config="$work/config-$RANDOM$RANDOM"
    mkdir -p "$config" "$work/home"
    # Viewport mode: the view fills the window below the menu bar (24 pixels).
    cat >"$config/Lupora.ini" <<INI
[TForm1]
NormPos=0,0,800,624
Windowmode1_Checked=False
Viewportmode1_Checked=True
lblZoomPercent_Caption=200
ViewCrosshairs1_Checked=True
INI
    HOME=$work/home XDG_CONFIG_HOME=$config XDG_CACHE_HOME=$work/home/cache QT_QPA_PLATFORM=xcb \
      "$lupora" >/dev/null 2>&1 &
    program_pid=$!
    ;;
  xzoom)
    "$xzoom" -mag 2 -source "400x300+$((x - 200))+$((y - 150))" -delay 80 >/dev/null 2>&1 &
    program_pid=$!
    ;;
  esac
}

# Runs one program for a while and prints "program_ms_per_s xserver_ms_per_s".
measure() {
  local x=$1 y=$2 which=$3
  xdotool mousemove "$x" "$y"
  start_program "$x" "$y" "$which"
  sleep "$warmup"
  local p0=0 p1=0 x0 x1 t0 t1
  [[ -z "$program_pid" ]] || p0=$(cpu_ns "$program_pid")
  x0=$(cpu_ns "$xvfb_pid")
  t0=$(now_ns)
  sleep "$seconds"
  [[ -z "$program_pid" ]] || p1=$(cpu_ns "$program_pid")
  x1=$(cpu_ns "$xvfb_pid")
  t1=$(now_ns)
  stop_program
  sleep 0.5
  awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) \
    'BEGIN {printf "%.3f %.3f\n", p / t * 1000, x / t * 1000}'
}

# min / median / max of the numbers given.
spread() {
  printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1}
    END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
         printf "%.2f / %.2f / %.2f", v[1], m, v[NR]}'
}

echo "Lupora: $lupora; $rounds rounds of $seconds s per program and case; CPU in ms per second"
for case in busy still; do
  if [[ $case == busy ]]; then centre=("${busy_centre[@]}"); else centre=("${still_centre[@]}"); fi
  ratios=()
  lupora_totals=()
  xzoom_totals=()
  printf '%-6s %5s | %-24s | %-24s | %s\n' "$case" round "Lupora + X above idle" \
    "xzoom + X above idle" "X idle"
  for ((r = 1; r <= rounds; ++r)); do
    # Alternate the order, so that neither program always runs after the other.
    if ((r % 2)); then order=(none lupora xzoom); else order=(xzoom lupora none); fi
    declare -A program=() server=()
    for which in "${order[@]}"; do
      read -r program[$which] server[$which] < <(measure "${centre[@]}" "$which")
    done
    for which in lupora xzoom; do
      declare "total_$which=$(awk -v p="${program[$which]}" -v s="${server[$which]}" \
        -v i="${server[none]}" 'BEGIN {printf "%.3f", p + s - i}')"
    done
    lupora_totals+=("$total_lupora")
    xzoom_totals+=("$total_xzoom")
    ratios+=("$(awk -v a="$total_lupora" -v b="$total_xzoom" 'BEGIN {printf "%.3f", a / b}')")
    printf '%-6s %5d | %6.2f + %6.2f = %6.2f | %6.2f + %6.2f = %6.2f | %6.2f\n' "$case" "$r" \
      "${program[lupora]}" "$(awk -v s="${server[lupora]}" -v i="${server[none]}" 'BEGIN {print s - i}')" \
      "$total_lupora" \
      "${program[xzoom]}" "$(awk -v s="${server[xzoom]}" -v i="${server[none]}" 'BEGIN {print s - i}')" \
      "$total_xzoom" "${server[none]}"
    unset program server
  done
  echo "$case: Lupora + X server, ms/s (min / median / max): $(spread "${lupora_totals[@]}")"
  echo "$case: xzoom + X server, ms/s (min / median / max):  $(spread "${xzoom_totals[@]}")"
  echo "$case: ratio Lupora / xzoom (min / median / max):     $(spread "${ratios[@]}")"
done
