#!/usr/bin/env bash
# Builds the .fld reader's fuzz target with clang and libFuzzer and runs it.
# Extra arguments go to libFuzzer, e.g.  bash fuzz/run.sh -max_total_time=300
# Crashing inputs are written to build-fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-fuzz
mkdir -p "$out/corpus"

sources=(fuzz/mine_map_fuzzer.cpp src/files/MineMapReader.cpp src/files/MineMapFile.cpp src/model/*.cpp)
clang++ -std=c++20 -g -O1 -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  "${sources[@]}" -o "$out/mine_map_fuzzer"

# A few valid maps to start from.
printf '10000000\r\n00000001\r\n' >"$out/corpus/example.fld"
printf '00000000\r\n' >"$out/corpus/narrow.fld"
printf '0123456789\r\n9876543210\r\n0000000000\r\nx' >"$out/corpus/digits.fld"

cd "$out"
./mine_map_fuzzer -dict=../fuzz/mine_map.dict -max_len=43000 "$@" corpus
