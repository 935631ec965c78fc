#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the wlroots portal back end the Wayland end-to-end test runs: Debian's own source of
# xdg-desktop-portal-wlr with portal-wlr-shm.patch applied, so that its screen cast streams from
# a renderer without DMA-BUF (every headless machine without a GPU; Debian 12's build refuses to
# start a cast there). Installed beside nothing else, at $portal_wlr, and rebuilt only when the
# patch or the packaged version changes. Run as root: it adds a deb-src entry for the Debian
# archive and installs the build dependencies.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
portal_wlr=/usr/local/libexec/lupora-tests/xdg-desktop-portal-wlr
patch="$here/portal-wlr-shm.patch"

version=$(dpkg-query -W -f='${Version}' xdg-desktop-portal-wlr)
stamp="$version $(sha256sum <"$patch" | cut -d' ' -f1)"
if [[ -x "$portal_wlr" && "$(cat "$portal_wlr.stamp" 2>/dev/null)" == "$stamp" ]]; then
  exit 0
fi

sources=/etc/apt/sources.list.d/lupora-tests-src.sources
if [[ ! -e "$sources" ]]; then
  cat >"$sources" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get update -qq
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends meson ninja-build pkg-config scdoc \
  libdrm-dev libgbm-dev libinih-dev libpipewire-0.3-dev libsystemd-dev libwayland-dev \
  wayland-protocols >/dev/null

work=$(mktemp -d)
chmod 0755 "$work" # apt fetches the source as its own user
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get source -qq --download-only "xdg-desktop-portal-wlr=$version" >/dev/null
dpkg-source -x --no-check ./*.dsc source >/dev/null
cd source
patch -p1 --quiet <"$patch"
meson setup build --buildtype=release -Dsd-bus-provider=libsystemd -Dman-pages=disabled \
  >/dev/null
ninja -C build >/dev/null
install -D -m 0755 build/xdg-desktop-portal-wlr "$portal_wlr"
echo "$stamp" >"$portal_wlr.stamp"
