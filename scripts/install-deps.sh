#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian 12 packages Lupora needs, skipping those already there.
#   install-deps.sh run      what building and starting the program needs
#   install-deps.sh package  that, plus what making and checking the Debian package needs
#   install-deps.sh test     both, plus the test suite's display and tools, clang and clang-tidy,
#                            and a headless Wayland session with the desktop portal, whose
#                            wlroots back end is rebuilt from Debian's source with a patch
set -euo pipefail

build_packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev
  libxcb1-dev libxcb-shm0-dev libxcb-damage0-dev libxcb-xfixes0-dev libxcb-randr0-dev
  libxcb-xinput-dev
  libjpeg62-turbo-dev libpng-dev zlib1g-dev libgif-dev libwebp-dev libtiff-dev
  libavif-dev libheif-dev libjxl-dev liblcms2-dev
  qt6-svg-dev
  libpipewire-0.3-dev
  qt6-wayland
)
test_packages=(
  libgtest-dev libbenchmark-dev libxcb-xtest0-dev
  xvfb xauth openbox trayer xdotool xclip x11-utils x11-apps x11-xserver-utils xterm imagemagick
  dbus dbus-x11 at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev clang-tidy
)
# The headless Wayland session of the end-to-end test (scripts/wayland-session.sh). Debian 12's
# xdg-desktop-portal offers Screenshot only where a back end also has the Access interface, which
# the wlroots one lacks: the GTK back end brings it (and nothing in the portal's dependencies does).
wayland_test_packages=(
  sway swaybg xwayland grim pipewire wireplumber xdg-desktop-portal xdg-desktop-portal-wlr
  xdg-desktop-portal-gtk
)
# dpkg-shlibdeps (dpkg-dev) reads the package's dependencies from the binary, through `file`.
package_packages=(dpkg-dev file desktop-file-utils appstream)

wanted=("${build_packages[@]}")
case "${1:-run}" in
  package) wanted+=("${package_packages[@]}") ;;
  test) wanted+=("${package_packages[@]}" "${test_packages[@]}" "${wayland_test_packages[@]}") ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  as_root=(false)
fi

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  if [[ "${as_root[*]}" == false ]]; then
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Wayland test's portal back end: built once, again when its patch or Debian's version
# changes. Only root runs that test, so without root or sudo it is left out.
if [[ "${1:-run}" == test && "${as_root[*]}" != false ]]; then
  "${as_root[@]}" "$(dirname "$0")/../tests/e2e/wayland/build-portal-wlr.sh"
fi
