#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the built program on the current X display with an empty configuration folder, reads
# its title and status text as a person (or a screen reader) would, types "+" twice, ends it
# with "E&xit" and checks the settings file it wrote.
#   startup_zoom_exit.sh <path to lupora>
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

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export XDG_CONFIG_HOME="$work/config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
"$lupora" >"$work/out.log" 2>&1 &
lupora_pid=$!
pids+=("$lupora_pid")

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lupora$' | head -n1) ||
  fail "no window titled Lupora appeared"
[[ "$(xdotool getwindowname "$window")" == "Lupora" ]] || fail "the title is not Lupora"
/usr/bin/python3 "$here/accessible_text.py" Lupora "Zoom Percent: 200%" ||
  fail "the status bar does not read Zoom Percent: 200%"

xdotool windowactivate --sync "$window"
xdotool type --delay 150 '++'
/usr/bin/python3 "$here/accessible_text.py" Lupora "Zoom Percent: 300%" ||
  fail "two + keys did not lead to 300 %"

xdotool key --delay 300 alt+f x
for _ in $(seq 100); do
  kill -0 "$lupora_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$lupora_pid" 2>/dev/null && fail "E&xit did not end the program"
wait "$lupora_pid" || fail "the program ended with an error: $(cat "$work/out.log")"

ini="$XDG_CONFIG_HOME/Lupora.ini"
[[ -f "$ini" ]] || fail "no settings file was written"
grep -qx 'lblZoomPercent_Caption=300' "$ini" || fail "the zoom was not stored: $(cat "$ini")"

keys=$(awk '/^\[/{inside=($0=="[TForm1]"); next} inside && /=/{sub(/=.*/, ""); print}' "$ini" |
  sed -E 's/\([0-9]+x[0-9]+\)/(WxH)/' | paste -sd, -)
expected="FormVersion,Flags,ShowCmd,PixelsPerInch,MinMaxPos(WxH),MinMaxPos,NormPos(WxH),NormPos,Visible,\
SaveHistory1_Checked,Windowmode1_Checked,Viewportmode1_Checked,lblZoomPercent_Caption,\
btnUnPin_Visible,btnPin_Visible,ViewStatusBar1_Checked,ViewCrosshairs1_Checked,\
SmallThumbnails1_Checked,MediumThumbnails1_Checked,LargeThumbnails1_Checked,btnOpenFile_Down,\
btnDesktop_Down,btnPasteImage_Down,lblHistoryItemIndex_Caption,Panel2_Width,Timer1_Interval,\
lbHistory_ItemHeight,MinimizetoTray1_Checked"
[[ "$keys" == "$expected" ]] || fail "section TForm1 has the keys $keys"
echo "PASS"
