#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package from an optimised build and checks it as an installing desktop
# would meet it: the program, the desktop entry named after the application id, the metainfo
# and the icons are in it and nothing else is; Depends names the packages of the libraries the
# program links and the Qt plugins it loads; the packaged entry and metainfo pass their
# validators; and every library the unpacked program needs resolves on this system.
#   check-package.sh [BUILD_DIR]    builds in BUILD_DIR (build/package by default)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/package}
app_id=io.github.lupora.Lupora
fail() {
  echo "check-package: FAIL: $*" >&2
  exit 1
}

scripts/install-deps.sh package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLUPORA_BUILD_TESTS=OFF -DLUPORA_BUILD_BENCH=OFF -DLUPORA_BUILD_FUZZ=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/lupora_*.deb
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack -G DEB failed"
debs=("$build"/lupora_*.deb)
[[ -f ${debs[0]} ]] || fail "cpack wrote no lupora_*.deb into $build"
deb=${debs[0]}
echo "check-package: checking $deb"

# Contents: exactly what a desktop needs, at the paths it looks in.
icons=usr/share/icons/hicolor
expected=(
  usr/bin/lupora
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "$icons/scalable/apps/$app_id.svg"
)
for size in 16 32 48 64 128 256; do
  expected+=("$icons/${size}x$size/apps/$app_id.png")
done
# dpkg-deb -c lists like tar -tv: the path is the last field, "./" first, directories end in "/".
files=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' | grep -v '/$' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [[ "$files" != "$wanted" ]]; then
  diff <(echo "$wanted") <(echo "$files") >&2 || true
  fail "the package's files differ from the expected ones (< missing, > unexpected)"
fi

# Control fields: the dependencies come from dpkg-shlibdeps, plus the Qt plugins.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == lupora ]] || fail "Package is '$(field Package)'"
[[ $(field Section) == graphics ]] || fail "Section is '$(field Section)'"
version=$(sed -n 's/^project(Lupora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
depends=$(field Depends)
# The package names alone, one a line, without their version constraints.
depended=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 libpipewire-0.3-0 \
  libpng16-16 libjpeg62-turbo libgif7 libxcb1 libxcb-shm0 libc6 qt6-qpa-plugins qt6-wayland; do
  grep -qFx "$dependency" <<<"$depended" || fail "Depends lacks $dependency: $depends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

entry=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the packaged entry"
appstreamcli validate --no-net "$metainfo" >/dev/null ||
  fail "appstreamcli rejects the packaged metainfo"
# The program on the files a file manager hands over ("Open With").
grep -qx "Exec=lupora %F" "$entry" || fail "the entry does not start lupora on the chosen files"
grep -qx "Icon=$app_id" "$entry" || fail "the entry does not name the icon $app_id"
# The program names its desktop entry to the desktop (Wayland's app id, the portal's dialogs),
# as UTF-16 text in the binary. (Read whole: grep -q stopping early would fail the pipe.)
grep -qx "$app_id" < <(strings -e l "$root/usr/bin/lupora") ||
  fail "the program does not name $app_id as its desktop file"

# Every library the program needs is found on this system, which has only Debian's packages.
missing=$(ldd "$root/usr/bin/lupora" | grep 'not found' || true)
[[ -z "$missing" ]] || fail "libraries of the packaged program are missing: $missing"

echo "check-package: PASS ($(basename "$deb"): Depends: $depends)"
