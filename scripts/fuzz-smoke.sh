#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the libFuzzer targets with clang and runs each briefly from its seed corpus.
# Skipped (with a note) where clang is not installed. The decoders' libraries report every
# rejected input on stderr (hundreds of thousands of lines a run), so each target's output goes
# to a log and only one line a target is printed; a failing target's report is printed whole.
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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
mkdir -p build/fuzz/artifacts
for target in build/fuzz/fuzz/fuzz_*; do
  [[ -f "$target" && -x "$target" ]] || continue
  name=$(basename "$target")
  corpus="$work/$name"
  mkdir "$corpus"
  cp -r "fuzz/corpus/${name#fuzz_}/." "$corpus/" 2>/dev/null || true
  log="$work/$name.log"
  if "$target" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 \
    -artifact_prefix="build/fuzz/artifacts/$name-" "$corpus" >"$log" 2>&1; then
    runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -1 || true)
    echo "== $name: ${runs:-done} in ${seconds}s, no fault"
  else
    echo "== $name: FAILED (the input is kept in build/fuzz/artifacts); its report follows"
    grep -v 'JXL_FAILURE' "$log" | tail -n 80
    failed=1
  fi
done
exit "$failed"
