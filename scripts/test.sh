#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the
# whole program, then the core once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, and last a short fuzzing run of the map reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package web
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUILLIMER_CORE_ONLY=ON -DQUILLIMER_SANITIZE=ON -DQUILLIMER_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L core

# A short fuzzing run of the mine-map reader (clang comes with the packages).
mkdir -p build-fuzz
if ! bash fuzz/run.sh -max_total_time=20 >build-fuzz/run.log 2>&1; then
  tail -n 60 build-fuzz/run.log
  exit 1
fi

# The web version: the core built by em++ on every run, the command-line tool
# under node against the native one, and the page in headless Chromium.
bash scripts/web.sh build-web/site >/dev/null
bash tests/web/run.sh build-web/site build/src/cli/quillimer-cli build-web/page.png
