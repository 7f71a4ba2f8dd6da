#!/usr/bin/env bash
# Measures quillimer-cli on the largest level (the seed-1 layout the solver
# benchmarks use, opened at its largest blank region): the whole process
# that reads the map, opens the region and prints the board, and the same
# with automatic completion, simple and advanced. The time in a job is the
# difference from the run without it. Gives the median CPU time of RUNS runs
# of each, taken in turn so that a change in the machine's load falls on all
# three alike, and the instructions each run executes, which do not depend
# on the load. Needs perf (linux-perf) and valgrind.
# Usage: scripts/cli_figures.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-30}
cli="$build/src/cli/quillimer-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

open=$("$build/bench/quillimer_cli_map" "$work/largest.fld")
jobs=("" autosimple autoadvanced)

for ((run = 0; run < runs; ++run)); do
  for k in 0 1 2; do
    # shellcheck disable=SC2086 # the job is one word or none
    ms=$(perf stat -x, -e task-clock "$cli" "$work/largest.fld" "$open" ${jobs[k]} 2>&1 >/dev/null |
      grep task-clock | cut -d, -f1)
    echo "$k $ms" >>"$work/times"
  done
done

for k in 0 1 2; do
  # shellcheck disable=SC2086
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$cli" "$work/largest.fld" "$open" ${jobs[k]} \
    2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p' >"$work/instructions.$k"
done

python3 - "$work" "$open" <<'PY'
import statistics, sys
work, open_step = sys.argv[1], sys.argv[2]
times = {}
for line in open(f"{work}/times"):
    k, ms = line.split()
    times.setdefault(int(k), []).append(float(ms))
median = [statistics.median(times[k]) for k in range(3)]
count = [int(open(f"{work}/instructions.{k}").read()) for k in range(3)]
print(f"quillimer-cli largest.fld {open_step} [JOB], {len(times[0])} runs each")
print(f"{'run':<28}{'CPU time (median)':>20}{'instructions':>16}")
print(f"{'start, read, open, print':<28}{median[0]:>17.1f} ms{count[0] / 1e6:>14.1f} M")
for k, job in ((1, "autosimple"), (2, "autoadvanced")):
    print(f"{job + ', whole process':<28}{median[k]:>17.1f} ms{count[k] / 1e6:>14.1f} M")
    print(f"{job + ', in the job':<28}{median[k] - median[0]:>17.1f} ms{(count[k] - count[0]) / 1e6:>14.1f} M")
PY
