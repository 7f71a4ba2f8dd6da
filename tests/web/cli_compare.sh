#!/usr/bin/env bash
# Runs the command-line tool built for node against the native one on a table
# of maps and steps: stdout, stderr and the exit status must be the same.
# Usage: cli_compare.sh NATIVE_CLI NODE_CLI_JS
set -euo pipefail
native=$(realpath "$1") script=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Maps: two corners; an Expert-sized and the largest board with mines from a
# fixed linear congruential sequence; refused ones.
printf '10000000\r\n00000001\r\n' >corners.fld
lcg_map() {  # columns rows one-in-N seed
  awk -v w="$1" -v h="$2" -v n="$3" -v s="$4" 'BEGIN {
    for (r = 0; r < h; r++) { line = ""
      for (c = 0; c < w; c++) { s = (s * 1103515245 + 12345) % 2147483648; line = line (int(s / 65536) % n == 0 ? "1" : "0") }
      printf "%s\r\n", line } }'
}
lcg_map 30 16 5 7 >expert.fld
lcg_map 255 166 6 11 >largest.fld
printf '10000000\r\n0000200\r\n' >malformed.fld
printf '1000\r\n' >narrow.fld

cases=(
  "corners.fld"
  "corners.fld open:4,0"
  "corners.fld flag:0,0 flag:7,0 flag:7,0 open:4,0 chord:1,0"
  "corners.fld open:0,0 open:4,0"
  "--trace corners.fld open:4,0 simple chordall"
  "expert.fld open:15,8 simple advanced chordall"
  "expert.fld open:15,8 autosimple"
  "expert.fld open:0,0 autoadvanced"
  "largest.fld open:128,80 autoadvanced"
  "--probabilities expert.fld open:15,8 autosimple"
  "--probabilities largest.fld open:128,80 autosimple"
  "expert.fld open:15,8 autoexact"
  "--generate 30 16 99 --seed 5 --no-guess gen.fld"
  "--generate 255 166 8466 --seed 5 --no-guess --start 0,0 gen.fld"
  "--generate 9 9 10 --seed 18446744073709551615 gen.fld"
  "--generate 8 8 60 --no-guess gen.fld"
  "malformed.fld"
  "narrow.fld"
  "missing.fld"
  "corners.fld open:8,0"
  "corners.fld open:x"
  "corners.fld jump:1,1"
  ""
)
failures=0
for args in "${cases[@]}"; do
  # shellcheck disable=SC2086  # each case is a list of words
  set +e
  rm -f gen.fld
  "$native" $args >native.out 2>native.err; native_status=$?
  # A board the generator wrote must come out the same, byte for byte.
  if [ -e gen.fld ]; then mv gen.fld native.out.fld; fi
  node "$script" $args >node.out 2>node.err; node_status=$?
  if [ -e gen.fld ]; then mv gen.fld node.out.fld; fi
  set -e
  if [ -e native.out.fld ] || [ -e node.out.fld ]; then
    cat native.out.fld >>native.out 2>/dev/null || true
    cat node.out.fld >>node.out 2>/dev/null || true
    rm -f native.out.fld node.out.fld
  fi
  if [ "$native_status" != "$node_status" ] || ! cmp -s native.out node.out || ! cmp -s native.err node.err; then
    echo "FAIL: quillimer-cli $args: exit $native_status native, $node_status node"
    diff native.out node.out | head -5 || true
    diff native.err node.err | head -5 || true
    failures=$((failures + 1))
  else
    echo "ok   quillimer-cli $args (exit $native_status)"
  fi
done
[ "$failures" -eq 0 ]
