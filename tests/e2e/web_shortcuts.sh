#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the built program on the current X display with a browser that only writes down the
# address it is given, chooses "Look For Images" > "eBay" > "Art - Prints" with the keyboard as
# a person would, then "Keyword Search" with "  blue glass ", and checks the addresses written.
#   web_shortcuts.sh <path to lupora>
set -euo pipefail

lupora=$1
work=$(mktemp -d)
pids=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f "$work/out.log" ]] && cat "$work/out.log" >&2
  exit 1
}

# The "browser": one line per address it is asked to open.
opened="$work/opened.txt"
cat >"$work/browser" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >>"$opened"
SCRIPT
chmod +x "$work/browser"
touch "$opened"
export BROWSER="$work/browser"
unset DEFAULT_BROWSER
# A fresh configuration and data folder, so no handler registered by the user takes the address.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CURRENT_DESKTOP=
export QT_QPA_PLATFORM=xcb

"$lupora" >"$work/out.log" 2>&1 &
lupora_pid=$!
pids+=("$lupora_pid")

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lupora$' | head -n1) ||
  fail "no window titled Lupora appeared"

# Waits until the browser has been asked for `count` addresses.
wait_for_addresses() {
  for _ in $(seq 100); do
    (($(wc -l <"$opened") >= $1)) && return 0
    sleep 0.1
  done
  fail "the browser was asked for $(wc -l <"$opened") addresses, not $1: $(cat "$opened")"
}

# File, then right to "Look For Images", right into "eBay": "eBay.com" is the first item;
# "Keyword Search" and "Art - Prints" follow, each after a separator that the keys skip.
xdotool windowactivate --sync "$window"
xdotool key --delay 300 alt+f Right Right Down Down Return
wait_for_addresses 1

xdotool windowactivate --sync "$window"
xdotool key --delay 300 alt+f Right Right Down Return
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Search e-Bay$' | head -n1) ||
  fail "the keyword dialog did not appear"
xdotool windowactivate --sync "$dialog"
xdotool type --delay 50 '  blue glass '
xdotool key --delay 200 Return
wait_for_addresses 2

expected="https://www.ebay.com/sch/i.html?_nkw=art&_sacat=360
https://search.ebay.com/blue%20glass_W0QQfclZ4"
[[ "$(cat "$opened")" == "$expected" ]] || fail "the browser was asked for: $(cat "$opened")"
echo "PASS"
