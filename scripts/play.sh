#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUILLIMER_BENCH=OFF >/dev/null
cmake --build build-play --target quillimer
exec build-play/src/ui/quillimer "$@"
