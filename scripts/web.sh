#!/usr/bin/env bash
# Builds the web version into OUT_DIR with Debian's emscripten: index.html with
# its script, style, WebAssembly and tile pictures, and quillimer-cli.js, the
# command-line tool for node. Installs what is missing.
# Usage: scripts/web.sh OUT_DIR   (then serve OUT_DIR over http; browsers
# will not load WebAssembly from file://)
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/web.sh OUT_DIR" >&2; exit 2; }
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
bash scripts/deps.sh web
# emscripten's own scripts need Debian's node modules, also under another node.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build=build-web
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLIMER_CORE_ONLY=ON \
  -DBUILD_TESTING=OFF -DQUILLIMER_BENCH=OFF >/dev/null
cmake --build "$build" --target quillimer-cli quillimer-web

mkdir -p "$out/tiles"
cp src/web/page/index.html src/web/page/page.js src/web/page/style.css "$out/"
cp "$build/src/web/quillimer-web.js" "$build/src/web/quillimer-web.wasm" "$build/src/cli/quillimer-cli.js" "$out/"
cp res/bmp/*.bmp "$out/tiles/"
echo "$out/index.html"
