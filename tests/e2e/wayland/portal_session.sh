#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Lupora on a real Wayland desktop: a headless sway session with PipeWire and the desktop
# portal (scripts/wayland-session.sh), once with the portal (live_view_and_screenshot.sh), once
# without it (missing_portal.sh) and once as a native Wayland client (native_window.sh). sway runs only as an unprivileged user and only root can
# make one here, so this is skipped (exit 77, with the reason) unless run as root on a machine
# with sway and the wlroots portal built for the tests (scripts/install-deps.sh test does both).
#   portal_session.sh <path to lupora>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../.." && pwd)
skip() {
  echo "SKIP: $*"
  exit 77
}
[[ $(id -u) -eq 0 ]] || skip "the Wayland session needs root to run sway as an unprivileged user"
command -v sway >/dev/null || skip "sway is not installed (scripts/install-deps.sh test)"
[[ -x /usr/local/libexec/lupora-tests/xdg-desktop-portal-wlr ]] ||
  skip "the wlroots portal that casts without DMA-BUF is not built (scripts/install-deps.sh test)"

# The session's user reads the program and the scripts from a folder of its own: the build and
# the clone may sit in root's home, closed to other users.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$1" "$stage/lupora"
cp "$repo/scripts/wayland-session.sh" "$here"/../*.sh "$here"/../*.py "$here"/*.sh "$here"/*.py \
  "$stage/"
chmod -R a+rX "$stage"

# With sway and the portal installed, a session that does not come up is a failure, not a skip.
in_session() {
  local status=0
  "$stage/wayland-session.sh" "$@" || status=$?
  ((status == 77)) && echo "FAIL: the headless Wayland session did not come up" >&2
  ((status == 0)) || exit 1
}
in_session "$stage/live_view_and_screenshot.sh" "$stage/lupora"
LUPORA_WAYLAND_PORTAL=none in_session "$stage/missing_portal.sh" "$stage/lupora"
LUPORA_WAYLAND_PORTAL=none in_session "$stage/native_window.sh" "$stage/lupora"
