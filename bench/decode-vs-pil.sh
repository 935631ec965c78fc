#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Times Lupora's decode of a 24-megapixel photo-like PNG beside Python PIL's decode of the same
# file, in alternating rounds, as processor time (user and system: on a shared machine the
# wall time mostly measures the other programs), and prints each round's times and the ratio Lupora / PIL
# (min, median, max over the rounds), so that a drift of the machine's speed hits both alike.
#   bench/decode-vs-pil.sh [lupora_bench binary] [rounds]
# Needs python3 with PIL (Debian: python3-pil). Both time the decode inside their own process
# (opening the file to the whole picture in memory), not the start of the process, and each
# decodes once in a process of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../build/release/bench/lupora_bench}
rounds=${2:-5}

# The first Python that has PIL: a Python of one's own may come before the system's.
python=
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import PIL' 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [[ -z $python ]]; then
  echo "no python3 with PIL (Debian: apt-get install python3-pil)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
png=$work/photo.png

# Gradients under noise, as a camera picture has, so that the file compresses as a photo does.
"$python" - "$png" <<'PY'
import sys
from PIL import Image, ImageChops
size = (6000, 4000)
noise = Image.effect_noise(size, 12)
across = Image.linear_gradient("L").rotate(90).resize(size)
down = Image.linear_gradient("L").resize(size)
checks = Image.radial_gradient("L").resize((size[0] // 40, size[1] // 40)).resize(size)
channels = (ImageChops.add(across, noise, 2.0, -32), ImageChops.add(down, noise, 2.0, -48),
            ImageChops.add(checks, noise, 2.0, -40))
Image.merge("RGB", channels).save(sys.argv[1])
PY
echo "file: $(stat -c %s "$png") bytes, 6000 x 4000"

lupora_ms() {
  LUPORA_DECODE_FILE=$png "$bench" --benchmark_filter='^DecodeGivenFile$' \
    --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["benchmarks"][0]["cpu_time"])'
}

# One decode in a fresh process, as ours is: a second one in the same process would find the
# memory of the first one's picture ready and take no page faults.
pil_ms() {
  "$python" - "$png" <<'PY'
import sys, time
from PIL import Image
Image.MAX_IMAGE_PIXELS = None
start = time.process_time()
with Image.open(sys.argv[1]) as picture:
    picture.load()
print((time.process_time() - start) * 1000)
PY
}

pil_ms >/dev/null # the file into the page cache, PIL's modules loaded once
ratios=()
for ((round = 1; round <= rounds; ++round)); do
  ours=$(lupora_ms)
  theirs=$(pil_ms)
  ratio=$(python3 -c "print(f'{$ours / $theirs:.3f}')")
  ratios+=("$ratio")
  printf 'round %d: Lupora %.0f ms, PIL %.0f ms, ratio %s\n' "$round" "$ours" "$theirs" "$ratio"
done
python3 -c '
import statistics, sys
r = sorted(float(v) for v in sys.argv[1:])
print(f"ratio Lupora / PIL: min {r[0]:.3f}, median {statistics.median(r):.3f}, max {r[-1]:.3f}")
' "${ratios[@]}"
