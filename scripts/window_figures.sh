#!/usr/bin/env bash
# Measures the window under Xvfb: the time from starting the program to its
# window being shown (median of several starts), and the memory once the
# largest level is on the board (chosen from the Game menu with the mouse).
# Needs Xvfb, xdotool and xwininfo.
# Usage: [FIGURES_DISPLAY=:N] scripts/window_figures.sh BUILD_DIR
set -euo pipefail
build=${1:?build directory}
program="$build/src/ui/quillimer"
display=${FIGURES_DISPLAY:-:97}

# The clicks and the window would go to another screen on that number.
if xdpyinfo -display "$display" >/dev/null 2>&1; then
  echo "display $display is in use; choose another with FIGURES_DISPLAY" >&2
  exit 1
fi
Xvfb "$display" -screen 0 1920x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb"' EXIT
export DISPLAY=$display
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done

# Waits until the program's window shows; fails when the program ended first.
wait_shown() {
  until xwininfo -name Quillimer 2>/dev/null | grep -q IsViewable; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; exit 1; }
    sleep 0.002
  done
}

times=()
for _ in 1 2 3 4 5 6 7; do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  wait_shown
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
echo "start to shown window, ms (sorted): $sorted"

"$program" >/dev/null 2>&1 &
pid=$!
wait_shown
memory() { awk '/^VmRSS/ {rss = $2} /^VmHWM/ {peak = $2} END {print rss " kB, peak " peak " kB"}' "/proc/$pid/status"; }
echo "memory at start (Expert): $(memory)"
# Game menu, then its last preset level.
xdotool mousemove 140 9 click 1
sleep 0.5
xdotool mousemove 160 230 click 1
sleep 2
echo "memory at the largest level: $(memory)"
echo "window: $(xwininfo -name Quillimer | awk '/Width|Height/ {printf "%s %s ", $1, $2}')"
kill "$pid"
