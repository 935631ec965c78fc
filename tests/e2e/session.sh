# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the end-to-end scripts share, sourced first thing by each: a private D-Bus session with
# the accessibility bus (so that accessible_text.py can read the window), a scratch folder that
# holds the settings and goes at the end with every process started, and starting and quitting
# the program as a person does. The sourcing script's arguments: <path to lupora> ...
set -euo pipefail

if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || -z "${LUPORA_E2E_SESSION:-}" ]]; then
  export LUPORA_E2E_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi

lupora=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Waits until the window shows `text` (as a name or description), or fails.
shows() {
  /usr/bin/python3 "$here/accessible_text.py" Lupora "$1" || fail "the window does not show '$1'"
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export XDG_CONFIG_HOME="$work/config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
ini="$XDG_CONFIG_HOME/Lupora.ini"

# Starts the program with the arguments given and waits for its window: its id in $main, its
# process in $lupora_pid.
lupora_pid=
main=
start() {
  "$lupora" "$@" >>"$work/out.log" 2>&1 &
  lupora_pid=$!
  pids+=("$lupora_pid")
  main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lupora$' | head -n1) ||
    fail "no window titled Lupora appeared"
}
# Ends the program with File > E&xit and checks that it ended without an error.
quit() {
  xdotool windowactivate --sync "$main"
  xdotool key --delay 300 alt+f x
  for _ in $(seq 100); do
    kill -0 "$lupora_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$lupora_pid" 2>/dev/null && fail "E&xit did not end the program"
  wait "$lupora_pid" || fail "the program ended with an error: $(cat "$work/out.log")"
}
