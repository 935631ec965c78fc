#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs clang-tidy with the curated checks of .clang-tidy over every source file of src/; any
# finding fails. The compile commands come from a configure of their own (nothing is built).
# Extra arguments go to run-clang-tidy, for example a regular expression to check fewer files.
set -euo pipefail
cd "$(dirname "$0")/.."

run_clang_tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
if [[ -z $run_clang_tidy ]]; then
  echo "run-clang-tidy not found: install clang-tidy (scripts/install-deps.sh test)" >&2
  exit 1
fi
cmake --preset dev -B build/tidy -DLUPORA_BUILD_TESTS=OFF >/dev/null
files=("$PWD/src/.*\.cpp$")
(($# > 0)) && files=("$@")
"$run_clang_tidy" -p build/tidy -quiet -j "$(nproc)" "${files[@]}"
