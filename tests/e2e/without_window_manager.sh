#!/usr/bin/env bash
# On a bare X server (a kiosk: no window manager) the maximized window covers the screen by
# itself, shows the whole picture as the off-screen window of that size does, and takes the
# keyboard; F11 presents the picture fitted to the screen, which the window already covers, and
# F11 comes back; keys choose the three-place circuit and flip its switches; resized, it shows the
# off-screen window of its new size, the window's colour around the picture. Once with the pixels
# in shared memory, once without MIT-SHM, as on a remote display.
# Usage: without_window_manager.sh path/to/wechselschalter path/to/desktop_window_png
set -uo pipefail
program=$1 reference_tool=$2
source "$(dirname "$0")/xvfb.sh"
work=$(mktemp -d)
xvfb="" pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
ASAN_OPTIONS=detect_leaks=0 "$reference_tool" "$work/reference.png" 1280 800 || { echo "FAIL: no reference"; exit 1; }
ASAN_OPTIONS=detect_leaks=0 "$reference_tool" "$work/presenting.png" 1280 800 de --events F11 || { echo "FAIL: no reference"; exit 1; }
ASAN_OPTIONS=detect_leaks=0 "$reference_tool" "$work/three-places.png" 1280 800 de --schaltung kreuz --positions 111 ||
  { echo "FAIL: no reference"; exit 1; }
ASAN_OPTIONS=detect_leaks=0 "$reference_tool" "$work/larger.png" 900 520 || { echo "FAIL: no reference"; exit 1; }
ASAN_OPTIONS=detect_leaks=0 "$reference_tool" "$work/smaller.png" 600 380 || { echo "FAIL: no reference"; exit 1; }
fail=0

# shows WHAT REFERENCE: the screen, once it has stopped changing, is the reference to the pixel.
shows() {
  local differing
  settled_screen "$work/shown.png"
  differing=$(compare -metric AE "$work/shown.png" "$1" null: 2>&1)
  echo "$2: pixels that differ from the off-screen window: $differing"
  [[ $differing == 0 ]] || { echo "FAIL: the picture differs"; fail=1; }
}

# shows_window ID REFERENCE WHAT: the window alone, once it has stopped changing, is the reference.
shows_window() {
  local differing
  for _ in $(seq 30); do
    import -window "$1" "$work/window.png"
    differing=$(compare -metric AE "$work/window.png" "$2" null: 2>&1)
    [[ $differing == 0 ]] && break
    sleep 0.1
  done
  echo "$3: pixels that differ from the off-screen window: $differing"
  [[ $differing == 0 ]] || { echo "FAIL: the picture differs"; fail=1; }
}

# check LABEL [XVFB OPTIONS...]
check() {
  local label=$1 id="" geometry code
  echo "== $label"
  start_xvfb 1280x800 "${@:2}" || { echo "FAIL: no X server"; fail=1; return; }
  "$program" 2>"$work/err" &
  pid=$!
  if ! id=$(find_window 'Simulation eines Wechselschalters' 10); then
    echo "FAIL: no window; stderr:"
    cat "$work/err"
    fail=1
  else
    geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x","y" "w"x"h}')
    echo "window: $geometry"
    [[ $geometry == "0,0 1280x800" ]] || { echo "FAIL: the window does not cover the 1280x800 screen"; fail=1; }
    shows "$work/reference.png" "started"
    xdotool key F11
    shows "$work/presenting.png" "presenting after F11"
    xdotool key F11
    shows "$work/reference.png" "back after F11"
    # Key 3 chooses the three-place circuit; M and L flip its middle and left switch.
    xdotool key 3 m l
    shows "$work/three-places.png" "the three-place circuit after 3, M and L"
    xdotool key 2
    shows "$work/reference.png" "the two-way circuit again after 2"
    # The screen beyond the window is the server's own: the window alone is compared.
    xdotool windowsize "$id" 900 520
    shows_window "$id" "$work/larger.png" "resized to 900 x 520, larger than the picture"
    xdotool windowsize "$id" 600 380
    shows_window "$id" "$work/smaller.png" "resized to 600 x 380, smaller than the picture"
    # The focus starts on "Ende": Return ends the program, so the keys reach it.
    xdotool key Return
  fi
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: Return did not reach the window"
    fail=1
  else
    wait "$pid"
    code=$?
    echo "ended by Return with exit code $code"
    [[ $code -eq 0 ]] || { cat "$work/err"; fail=1; }
  fi
  pid=""
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=""
}

check "pixels in shared memory"
check "pixels through the connection (no MIT-SHM)" -extension MIT-SHM
exit $fail
