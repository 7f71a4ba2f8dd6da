#!/usr/bin/env bash
# Builds the Debian package quillimer_VERSION_ARCH.deb into OUT_DIR.
# Usage: scripts/package.sh OUT_DIR [BUILD_DIR]
# Without BUILD_DIR it installs what is missing and makes a release build in
# build-package; with one it packages that build as it stands (the tests do).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: scripts/package.sh OUT_DIR [BUILD_DIR]" >&2; exit 2; }
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
if [ $# -ge 2 ]; then
  build=$2
else
  bash scripts/deps.sh package
  build=build-package
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUILLIMER_BENCH=OFF >/dev/null
  cmake --build "$build" --target quillimer quillimer-cli
fi
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log" >&2; exit 1; }
for deb in "$work"/quillimer_*.deb; do
  mv "$deb" "$out/"
  echo "$out/$(basename "$deb")"
done
