#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command in a private headless Wayland session: sway on the pixman renderer with one
# output (HEADLESS-1) and XWayland, its own D-Bus session, PipeWire with WirePlumber, the wlroots
# portal back end (sharing HEADLESS-1 without asking) and the desktop portal. Everything started
# here is stopped after. sway refuses to run as root: started as root, this runs the session as
# the unprivileged user lupora-wayland (made when missing), and the command must be readable
# by that user.
#   wayland-session.sh COMMAND ARGS...
# In the command's environment: WAYLAND_DISPLAY, DISPLAY (XWayland), XDG_RUNTIME_DIR,
# XDG_SESSION_TYPE=wayland, SWAYSOCK. LUPORA_WAYLAND_PORTAL=none leaves the desktop portal out
# (nothing answers its name on the bus); LUPORA_PORTAL_WLR names the wlroots portal back end to
# run (default: the test build with shared-memory casts where it is installed, else Debian's).
# Run as root, only these and the sanitizers' options pass into the session.
# Exits 77 (skipped) with the reason when sway is missing or the session does not come up.
set -euo pipefail

user=lupora-wayland
skip() {
  echo "SKIP: $*" >&2
  exit 77
}
command -v sway >/dev/null || skip "sway is not installed (scripts/install-deps.sh test)"

if [[ $(id -u) -eq 0 ]]; then
  id "$user" >/dev/null 2>&1 || useradd --system --create-home --shell /usr/sbin/nologin "$user"
  # XWayland makes its socket there, as an ordinary user.
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
  exec runuser -u "$user" -- env -i PATH="$PATH" HOME="$(getent passwd "$user" | cut -d: -f6)" \
    LANG=C.UTF-8 LUPORA_WAYLAND_PORTAL="${LUPORA_WAYLAND_PORTAL:-}" \
    LUPORA_PORTAL_WLR="${LUPORA_PORTAL_WLR:-}" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$0" "$@"
fi

if [[ -z "${LUPORA_WAYLAND_INSIDE:-}" ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR LUPORA_WAYLAND_INSIDE=1
  status=0
  # A bus of our own, with no services it would start on demand: what runs is what is started
  # here, and a portal left out stays missing.
  cat >"$XDG_RUNTIME_DIR/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  dbus-run-session --config-file="$XDG_RUNTIME_DIR/bus.conf" -- "$0" "$@" || status=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit "$status"
fi

pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap cleanup EXIT
logs="$XDG_RUNTIME_DIR/logs"
mkdir -p "$logs"
# Waits up to five seconds for a file to appear.
await() {
  for _ in $(seq 50); do
    [[ -e "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}
show_logs() {
  tail -n 20 "$logs"/* >&2 || true
}

cat >"$XDG_RUNTIME_DIR/sway.conf" <<EOF
xwayland enable
output HEADLESS-1 mode 1280x1024
# Programs float where they ask to be, as on a stacking desktop.
for_window [shell="xwayland"] floating enable
for_window [app_id=".*"] floating enable
EOF
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway --config "$XDG_RUNTIME_DIR/sway.conf" >"$logs/sway" 2>&1 &
pids+=($!)
# sway names XWayland's display to the programs it starts, once XWayland is ready.
DISPLAY=
SWAYSOCK=
# shellcheck disable=SC2016 # $DISPLAY is expanded by the shell that sway starts
ask_display='echo "$DISPLAY" >'"$XDG_RUNTIME_DIR/display"
for _ in $(seq 50); do
  for socket in "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; do
    [[ -S "$socket" ]] && SWAYSOCK=$socket
  done
  if [[ -n "$SWAYSOCK" ]] && swaymsg -s "$SWAYSOCK" exec "$ask_display" >/dev/null 2>&1; then
    sleep 0.1
    DISPLAY=$(cat "$XDG_RUNTIME_DIR/display" 2>/dev/null || true)
    [[ -n "$DISPLAY" ]] && break
  fi
  sleep 0.1
done
[[ -n "$DISPLAY" ]] || {
  show_logs
  skip "sway did not start a headless session with XWayland"
}
for socket in "$XDG_RUNTIME_DIR"/wayland-*; do
  [[ -S "$socket" ]] && WAYLAND_DISPLAY=$(basename "$socket") && break
done
export DISPLAY SWAYSOCK WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway

pipewire >"$logs/pipewire" 2>&1 &
pids+=($!)
await "$XDG_RUNTIME_DIR/pipewire-0" || {
  show_logs
  skip "PipeWire did not start"
}
wireplumber >"$logs/wireplumber" 2>&1 &
pids+=($!)

if [[ "${LUPORA_WAYLAND_PORTAL:-}" != none ]]; then
  portal_wlr=${LUPORA_PORTAL_WLR:-/usr/local/libexec/lupora-tests/xdg-desktop-portal-wlr}
  [[ -x "$portal_wlr" ]] || portal_wlr=/usr/libexec/xdg-desktop-portal-wlr
  cat >"$XDG_RUNTIME_DIR/portal-wlr.conf" <<EOF
[screencast]
chooser_type=none
output_name=HEADLESS-1
EOF
  "$portal_wlr" --config "$XDG_RUNTIME_DIR/portal-wlr.conf" >"$logs/portal-wlr" 2>&1 &
  pids+=($!)
  /usr/libexec/xdg-permission-store >"$logs/permission-store" 2>&1 &
  pids+=($!)
  /usr/libexec/xdg-desktop-portal >"$logs/portal" 2>&1 &
  pids+=($!)
  portal_runs() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop 2>/dev/null |
      grep -q 'boolean true'
  }
  for _ in $(seq 50); do
    portal_runs && break
    sleep 0.1
  done
  portal_runs || {
    show_logs
    skip "the desktop portal did not start"
  }
fi

status=0
"$@" || status=$?
if ((status != 0 && status != 77)); then
  show_logs
fi
exit "$status"
