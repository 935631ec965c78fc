#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Time from start to the first paint of a picture, Lupora beside feh, on a private 1920x1080
# display with a window manager. Pictures of 640x480, 1920x1080 and 6000x4000 (24 MP), JPEG and
# PNG, photo-like with blocks of a marker colour spread over them; Lupora starts from a clean
# settings folder whose history selects the picture, feh is given the file. A probe
# (lupora_first_paint_probe) starts each program and waits for the marker on the screen, then
# reads the program's CPU (user + system) and peak memory. The programs run in interleaved
# rounds; it prints each run and, per picture, the medians and the ratios Lupora / feh
# (min / median / max over the rounds). A minimal Qt Widgets viewer (lupora_qt_floor_viewer: one
# label showing the picture) runs beside them: what any Qt program pays before its first paint.
#   bench/first-paint-vs-feh.sh [lupora binary] [rounds] [lupora binary to compare]...
# A further Lupora binary (an earlier build) runs in the same rounds, so that before and after
# are measured side by side. LUPORA_FIRST_PAINT_PICTURES names a folder that keeps the generated
# pictures between runs (the 24 MP PNG takes a while to write); LUPORA_FIRST_PAINT_SIZES and
# LUPORA_FIRST_PAINT_FORMATS narrow the run (for example "6000x4000" and "jpg").
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lupora=$(realpath "${1:-$here/../build/release/src/lupora}")
rounds=${2:-5}
shift $(($# < 2 ? $# : 2))
others=()
for other in "$@"; do others+=("$(realpath "$other")"); done
probe=${LUPORA_FIRST_PAINT_PROBE:-$(dirname "$lupora")/../bench/lupora_first_paint_probe}
qt_floor=$(dirname "$probe")/lupora_qt_floor_viewer

if [[ -z "${LUPORA_MEASURE_INSIDE:-}" ]]; then
  export LUPORA_MEASURE_INSIDE=1
  export LUPORA_XVFB_GEOMETRY=1920x1080x24
  # A desktop session has its bus running: without one, the toolkit's first question to it
  # (the accessibility bridge, the tray) would start a bus and charge that to the program.
  exec dbus-run-session -- "$here/../scripts/with-desktop.sh" "$0" "$lupora" "$rounds" "${others[@]}"
fi

[[ -x "$probe" && -x "$qt_floor" ]] || {
  echo "build the targets lupora_first_paint_probe and lupora_qt_floor_viewer" >&2
  exit 1
}
feh=$(command -v feh) || { echo "feh is missing (apt-get install feh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${LUPORA_FIRST_PAINT_PICTURES:-$work/pictures}
mkdir -p "$pictures"
pictures=$(realpath "$pictures")

marker=ff00ff # no colour of the pictures' content comes near it: their green is 60 or more
read -ra sizes <<<"${LUPORA_FIRST_PAINT_SIZES:-640x480 1920x1080 6000x4000}"
read -ra formats <<<"${LUPORA_FIRST_PAINT_FORMATS:-jpg png}"
names=()
for size in "${sizes[@]}"; do
  for format in "${formats[@]}"; do
    name="photo-$size.$format"
    names+=("$name")
    [[ -s "$pictures/$name" ]] && continue
    /usr/bin/python3 - "$pictures/$name" "${size%x*}" "${size#*x}" <<'PY'
import os, sys
from PIL import Image, ImageChops, ImageDraw
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
# Smooth colour fields with grain over them: a PNG of it compresses as a photo does.
fields = Image.frombytes("RGB", (width // 64 + 2, height // 64 + 2),
                         os.urandom((width // 64 + 2) * (height // 64 + 2) * 3))
picture = fields.resize((width, height), Image.BICUBIC)
grain = Image.effect_noise((width, height), 24).convert("RGB")
picture = ImageChops.add(ImageChops.multiply(picture, Image.new("RGB", (width, height), (200,) * 3)),
                         ImageChops.multiply(grain, Image.new("RGB", (width, height), (56,) * 3)))
red, green, blue = picture.split()
picture = Image.merge("RGB", (red, green.point(lambda g: 60 + g * 195 // 255), blue))
draw = ImageDraw.Draw(picture)
for y in range(40, height - 64, 256):
    for x in range(40, width - 64, 256):
        draw.rectangle((x, y, x + 63, y + 63), fill=(255, 0, 255))
if path.endswith(".jpg"):
    picture.save(path, quality=90)
else:
    picture.save(path)
PY
  done
done

# Runs one program on one picture; prints the probe's line.
run() {
  local program=$1 picture=$2 home="$work/home-$RANDOM$RANDOM"
  mkdir -p "$home/config" "$home/cache"
  if [[ $program == feh || $program == qt-floor ]]; then
    [[ $program == feh ]] && program=$feh || program=$qt_floor
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache QT_QPA_PLATFORM=xcb \
      "$probe" "$marker" 32 1000 30000 "$program" "$picture"
  else
    # As a run that showed the picture left the settings: its history lists it, selected.
    cat >"$home/config/Lupora.ini" <<INI
[TForm1]
lblHistoryItemIndex_Caption=0
lblZoomPercent_Caption=100
btnOpenFile_Down=True
btnDesktop_Down=False
[TForm1.RecordDetails_Strings]
Count=1
Item0=$picture,Z=100,H=0,V=0
[TForm1.lbHistory_Items]
Count=1
Item0=~$picture
INI
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache QT_QPA_PLATFORM=xcb \
      "$probe" "$marker" 32 1000 30000 "$program" 2>/dev/null
  fi
  rm -rf "$home"
}

programs=(feh qt-floor "$lupora" "${others[@]}")
# Each Lupora is named by the folder its build lies in (".../NAME/build/release/src/lupora").
label() {
  if [[ $1 == feh || $1 == qt-floor ]]; then echo "$1"; else echo "lupora@$(basename "$(dirname "$(dirname "$(dirname "$(dirname "$1")")")")")"; fi
}
results="$work/results"
: >"$results"
for round in $(seq "$rounds"); do
  for name in "${names[@]}"; do
    # The order turns each round, so that no program always follows the same one.
    count=${#programs[@]}
    for ((i = 0; i < count; i++)); do
      program=${programs[$(((i + round) % count))]}
      line=$(run "$program" "$pictures/$name") || line="failed"
      echo "round $round $name $(label "$program") $line" | tee -a "$results"
    done
  done
done

/usr/bin/python3 - "$results" <<'PY'
import statistics, sys
from collections import defaultdict
runs = defaultdict(dict)  # (picture, round) -> program -> figures
for line in open(sys.argv[1]):
    words = line.split()
    if "failed" in words:
        continue
    _, round_, picture, program = words[:4]
    runs[(picture, round_)][program] = {k: float(v) for k, v in (w.split("=") for w in words[4:])}
pictures = sorted({p for p, _ in runs}, key=lambda p: (int(p.split("-")[1].split("x")[0]), p))
programs = sorted({prog for r in runs.values() for prog in r}, key=lambda p: (p != "feh", p != "qt-floor", p))
metrics = [("paint_ms", "first paint ms"), ("cpu_ms", "CPU ms at paint"),
           ("settled_rss_kb", "peak RSS kB (1 s after)")]
for picture in pictures:
    print(f"\n{picture}")
    rounds = [r for (p, _), r in runs.items() if p == picture]
    for key, title in metrics:
        medians = "  ".join(
            f"{prog} {statistics.median(r[prog][key] for r in rounds if prog in r):.0f}"
            for prog in programs)
        ratios = []
        for prog in programs[1:]:
            for base in ["feh", "qt-floor"]:
                if prog == base or (base == "qt-floor" and not prog.startswith("lupora")):
                    continue
                values = sorted(r[prog][key] / r[base][key] for r in rounds
                                if prog in r and base in r and r[base][key] > 0)
                if values:
                    ratios.append(f"{prog}/{base} {values[0]:.2f} / "
                                  f"{statistics.median(values):.2f} / {values[-1]:.2f}")
        print(f"  {title:26} {medians}   {'  '.join(ratios)}")
PY
