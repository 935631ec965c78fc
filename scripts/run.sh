#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Lupora (optimised) and starts it on the current X display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake --preset release -DLUPORA_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release --target lupora

if [[ -z "${DISPLAY:-}" ]]; then
  cat >&2 <<'MSG'
Lupora is built (build/release/src/lupora) but there is no X display to show it on:
DISPLAY is not set. Start it from a terminal inside your desktop session, or over
SSH with X forwarding (ssh -X). On a machine without a desktop you can try it on a
virtual one, after installing it (apt-get install xvfb, as root or through sudo):
  Xvfb :99 & DISPLAY=:99 build/release/src/lupora
MSG
  exit 1
fi
# On a Wayland session Lupora runs through XWayland.
export QT_QPA_PLATFORM=xcb
exec build/release/src/lupora "$@"
