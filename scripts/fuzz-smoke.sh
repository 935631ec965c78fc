#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the libFuzzer targets with clang and runs each briefly from its seed corpus.
# Skipped (with a note) where clang is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzz targets skipped"
  exit 0
fi
seconds="${LUPORA_FUZZ_SECONDS:-30}"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUPORA_BUILD_TESTS=OFF -DLUPORA_BUILD_FUZZ=ON >/dev/null
cmake --build build/fuzz --target lupora_fuzz_targets
for target in build/fuzz/fuzz/fuzz_*; do
  [[ -f "$target" && -x "$target" ]] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  cp -r "fuzz/corpus/${name#fuzz_}/." "$corpus/" 2>/dev/null || true
  echo "== $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 "$corpus"
  rm -rf "$corpus"
done
