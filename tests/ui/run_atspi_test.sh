#!/usr/bin/env bash
# Runs atspi_test.py against the program in a desktop of its own: a private
# session bus (dbus-run-session), an X server on a display nobody else uses,
# and the accessibility bus with its registry.
# Usage: run_atspi_test.sh PROGRAM
set -euo pipefail
if [ -z "${QUILLIMER_ATSPI_SESSION:-}" ]; then
  QUILLIMER_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi

program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and reports it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)

# The program's lock file stays apart from any other copy on the machine.
export XDG_RUNTIME_DIR=$work
# Debian's Python, which has the gi bindings.
/usr/bin/python3 -W ignore::DeprecationWarning "$here/atspi_test.py" "$program"
