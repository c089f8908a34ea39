#!/usr/bin/env bash
# Screens of other depths than 24 bits, as remote desktops and VNC often have: at 15, 16 and 30
# bits the window shows the picture (each colour as near as the screen can show it); at 8 bits,
# which the program cannot serve, it says so in one line and ends with exit code 1.
# Usage: screen_depths.sh path/to/wechselschalter path/to/desktop_window_png
set -uo pipefail
program=$1 reference_tool=$2
source "$(dirname "$0")/xvfb.sh"
work=$(mktemp -d)
xvfb="" pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
ASAN_OPTIONS=detect_leaks=0 "$reference_tool" "$work/reference.png" 1280 800 || { echo "FAIL: no reference"; exit 1; }
fail=0

stop_xvfb() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=""
}

for depth in 15 16 30; do
  echo "== $depth bits"
  start_xvfb "1280x800x$depth" || { echo "FAIL: no X server"; fail=1; continue; }
  "$program" 2>"$work/err" &
  pid=$!
  if ! find_window 'Simulation eines Wechselschalters' 10 >/dev/null; then
    echo "FAIL: no window"
    fail=1
  else
    # The screen once it has stopped changing, against the off-screen window of its size: no
    # pixel further from it than the screen's fewer bits explain.
    settled_screen "$work/shown.png"
    differing=$(compare -metric AE -fuzz 4% "$work/shown.png" "$work/reference.png" null: 2>&1)
    echo "pixels further than 4 % from the off-screen window: $differing"
    [[ $differing == 0 ]] || { echo "FAIL: the picture differs"; fail=1; }
  fi
  kill "$pid" 2>/dev/null
  if [[ $(wc -l <"$work/err") -gt 0 ]]; then
    echo "FAIL: it said something:"
    head -5 "$work/err"
    fail=1
  fi
  wait "$pid" 2>/dev/null
  pid=""
  stop_xvfb
done

echo "== 8 bits"
start_xvfb 1280x800x8 || { echo "FAIL: no X server"; exit 1; }
"$program" 2>"$work/err" &
pid=$!
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still running after 5 s"
  fail=1
else
  wait "$pid"
  code=$?
  pid=""
  echo "exit code $code; it said:"
  cat "$work/err"
  [[ $code -eq 1 && $(wc -l <"$work/err") -eq 1 ]] || { echo "FAIL: not one line and exit code 1"; fail=1; }
fi
exit $fail
