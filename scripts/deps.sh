#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need,
# asking apt only when something is missing.
# Usage: scripts/deps.sh [package] [web]: also what the Debian package or the
# web version and their tests need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-wqy-microhei
  fonts-wine fonts-arphic-uming
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  clang libclang-rt-14-dev
  # the screen-reader test: an X server, the buses and AT-SPI from Python
  xvfb dbus at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool qt6-base-private-dev
)
for group in "$@"; do
  case $group in
    package) packages+=(dpkg-dev lintian) ;;
    # npm comes with some builds of node itself, so the command is what counts.
    web) packages+=(emscripten chromium); command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "deps.sh: unknown group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
