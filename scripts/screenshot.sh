#!/usr/bin/env bash
# Starts the game on a virtual screen and takes a picture of the whole screen,
# to look at the window by eye. Needs Xvfb and ImageMagick's import.
# Usage: [SCREENSHOT_DISPLAY=:N] scripts/screenshot.sh [BUILD_DIR] [OUTPUT.png]
set -euo pipefail
build=${1:-build}
shot=${2:-shot.png}
program="$build/src/ui/quillimer"
display=${SCREENSHOT_DISPLAY:-:99}

# Another screen on that number would get the picture taken instead.
if xdpyinfo -display "$display" >/dev/null 2>&1; then
  echo "display $display is in use; choose another with SCREENSHOT_DISPLAY" >&2
  exit 1
fi
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill $game "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done

# A runtime folder of its own, so that a copy already running elsewhere does
# not make this one end at once.
XDG_RUNTIME_DIR=$(mktemp -d) "$program" >/dev/null 2>&1 &
game=$!
until xwininfo -name Quillimer 2>/dev/null | grep -q IsViewable; do sleep 0.1; done
sleep 0.5  # let the first paint land
import -window root "$shot"
echo "$shot"
