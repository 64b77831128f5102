#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian 12 machine.
# Skips what is already there, so a second run only checks.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

apt_packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev libqwt-qt5-dev
  libxlsxwriter-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-open-sans python3-openpyxl
  libvtk9-qt-dev mpi-default-dev libgl1-mesa-dri
  at-spi2-core python3-pyatspi dbus-x11
)
# npm comes with some Node.js builds; Debian's own npm only where none is there.
command -v npm >/dev/null || apt_packages+=(nodejs npm)

missing=()
for p in "${apt_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "setup: installing ${missing[*]}"
  log="$(mktemp)"
  if ! { $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
fi

# Fonts fetched from npm into a git-ignored folder; the build embeds them as resources.
fonts_dir="$here/third_party_fonts"
if [ ! -f "$fonts_dir/node_modules/vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf" ] ||
   [ ! -f "$fonts_dir/node_modules/@fortawesome/fontawesome-free/webfonts/fa-solid-900.ttf" ]; then
  mkdir -p "$fonts_dir"
  echo "setup: fetching fonts"
  (cd "$fonts_dir" && npm install --no-audit --no-fund --silent --prefix . vazirmatn @fortawesome/fontawesome-free@5 >/dev/null)
fi
