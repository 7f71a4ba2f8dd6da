#!/usr/bin/env bash
# Times the board generator without guessing against Debian's sgt-mines
# (Tatham's Mines, also a generator without guessing) on Expert (30 x 16, 99)
# and the largest level (255 x 166, 8466), one after the other in the same
# run, and gives the edge against inner mine density of our boards and of
# uniform random ones. Installs sgt-puzzles when it is missing.
#
# Our boards start at the middle cell, as quillimer-cli's; sgt-mines picks
# its own start at random and cannot be told one. Our time per board is the
# wall clock around each NoGuessMineMap call. sgt-mines generates a batch of
# boards in one process, printing each as it is found; with its output
# line-buffered, the gap between two printed boards is the wall-clock time of
# one board (the first gap, which holds the start of the process, is left
# out). The mean CPU time per board comes from the processes' own CPU time,
# less that of a process generating one board for sgt-mines.
# Usage: scripts/generator_figures.sh BUILD_DIR [EXPERT_BOARDS] [LARGEST_BOARDS]
set -euo pipefail
build=${1:?build directory}
expert=${2:-1000}
largest=${3:-40}
figures="$build/bench/quillimer_generator_figures"
sgt=/usr/games/sgt-mines

if [[ ! -x $sgt ]]; then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y sgt-puzzles
fi

echo "load before: $(uptime)"
python3 - "$figures" "$sgt" "$expert" "$largest" <<'PY'
import os, resource, statistics, subprocess, sys, time

figures, sgt, expert, largest = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
# sgt-mines is a GTK program; without a display it still generates.
quiet = dict(os.environ, DISPLAY="")


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def percentile(values, share):
    values = sorted(values)
    return values[round(share * (len(values) - 1))]


def ours(w, h, mines, count):
    before = children_cpu()
    line = subprocess.run([figures, "time", str(w), str(h), str(mines), str(count), "1"],
                          check=True, capture_output=True, text=True).stdout
    cpu = (children_cpu() - before) * 1e3 / count
    fields = dict(pair.split("=") for pair in line.split())
    return float(fields["median_ms"]), float(fields["p90_ms"]), cpu, fields["notfound"]


def sgt_run(w, h, mines, count):
    before = children_cpu()
    process = subprocess.Popen(["stdbuf", "-oL", sgt, "--generate", str(count), f"{w}x{h}n{mines}#1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=quiet)
    arrivals = [time.perf_counter() for _ in process.stdout]
    if process.wait() != 0 or len(arrivals) != count:
        sys.exit(f"sgt-mines gave {len(arrivals)} of {count} boards")
    return arrivals, children_cpu() - before


def theirs(w, h, mines, count):
    arrivals, cpu = sgt_run(w, h, mines, count + 1)
    _, start_cpu = sgt_run(w, h, mines, 1)
    gaps = [(b - a) * 1e3 for a, b in zip(arrivals, arrivals[1:])]
    return statistics.median(gaps), percentile(gaps, 0.9), (cpu - start_cpu) * 1e3 / count, "never gives up"


print(f"{'board':<18}{'generator':<11}{'boards':>7}{'median':>11}{'p90':>11}{'mean CPU':>11}  NotFound")
for w, h, mines, count in ((30, 16, 99, expert), (255, 166, 8466, largest)):
    for name, run in (("quillimer", ours), ("sgt-mines", theirs)):
        median, p90, cpu, not_found = run(w, h, mines, count)
        print(f"{f'{w} x {h}, {mines}':<18}{name:<11}{count:>7}{median:>8.2f} ms{p90:>8.2f} ms{cpu:>8.2f} ms  {not_found}")
PY
echo "load after: $(uptime)"
echo
"$figures" density 30 16 99 "$expert" 1 | sed 's/^/30 x 16, 99:       /'
"$figures" density 255 166 8466 "$largest" 1 | sed 's/^/255 x 166, 8466:   /'
