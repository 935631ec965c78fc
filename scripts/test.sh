#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Lupora with the address and undefined-behaviour sanitizers and runs the whole test
# suite on a private virtual X desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
cmake --preset asan >/dev/null
cmake --build --preset asan
scripts/with-desktop.sh ctest --preset asan "$@"
