#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the desktop files of a build into a private prefix and checks them as a desktop and
# a software centre would: the entry and the metainfo pass their validators, the icon the entry
# names is there as SVG and at every fixed size, each PNG as large as its folder says.
#   desktop_files.sh <build directory>
# Exits 77 (skipped) when a validator is not installed.
set -euo pipefail

build=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (Debian: desktop-file-utils, appstream)"
    exit 77
  fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --component desktop --prefix "$prefix" >/dev/null ||
  fail "cmake --install of the component desktop failed"

id=io.github.lupora.Lupora
share=$prefix/share
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[[ -f $entry ]] || fail "no desktop entry at $entry"
[[ -f $metainfo ]] || fail "no metainfo at $metainfo"

desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q '<release version="1.4"' "$metainfo" || fail "the metainfo has no release 1.4"
grep -q '<caption>' "$metainfo" || fail "the metainfo's screenshot has no caption"

[[ -f $share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] || fail "no ${size}x${size} icon"
  # A PNG's width and height are the two big-endian words after its signature and IHDR tag.
  read -r width height < <(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
print(*struct.unpack(">II", data[16:24]))' "$png") || fail "$png is no PNG"
  [[ "$width $height" == "$size $size" ]] || fail "$png is ${width}x$height"
done
echo "PASS"
