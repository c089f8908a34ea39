#!/usr/bin/env bash
# Resident memory over a long lesson: the program in an X server with a window manager, used for
# ACTIONS steps as a class would (clicks on both switches, every zoom step in and out, the
# truth table, presentation on and off, the window restored, resized, scrolled and maximized
# again), its resident memory read after the first 96 steps and every 480 after.
# Usage: bench/memory_figures.sh [BUILD_DIR [ACTIONS]]   (the release build, build-release unless
# named, built here first; xdotool and wmctrl, which the test command installs)
set -euo pipefail
here=$(dirname "$0")
source "$here/release_build.sh"
build=$(realpath -m "${1:-build-release}")
# Whole rounds of 24 steps.
actions=$(( (${2:-2000} + 23) / 24 * 24 ))
release_build "$build" wechselschalter
exec bash "$here/../tests/e2e/with_x_server.sh" bash -c '
  source "$1/tests/e2e/xvfb.sh"
  program=$2 actions=$3
  "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  id=$(find_window "Simulation eines Wechselschalters" 10)
  rss() { awk "/VmRSS/ { print \$2 }" "/proc/$pid/status"; }
  xdotool windowactivate --sync "$id"
  printf "%-22s %10s\n" "after" "resident (KiB)"
  printf "%-22s %10s\n" "the first picture" "$(rss)"
  # One round of 24 steps goes up through every zoom step and down again; the figures are read
  # where a round ends, in the same state each time.
  for ((i = 1; i <= actions; i++)); do
    step=$((i % 24))
    if ((step <= 6)); then xdotool key ctrl+plus
    elif ((step >= 12 && step <= 18)); then xdotool key ctrl+minus
    else
      case $step in
        7 | 23) xdotool mousemove --window "$id" 130 330 click 1 ;;
        8) xdotool mousemove --window "$id" 430 330 click 1 ;;
        9) xdotool key t ;;
        10 | 11) xdotool key F11 ;;
        19) wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz ;;
        20) xdotool windowsize "$id" $((300 + i * 37 % 900)) $((200 + i * 53 % 500)) ;;
        21) xdotool mousemove --window "$id" 200 200 click 5 click 4 ;;
        22) wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz ;;
      esac
    fi
    ((step == 0)) || continue
    if ((i == 96)); then first=$(rss); printf "%-22s %10s\n" "$i steps" "$first"
    elif ((i % 480 == 0)); then printf "%-22s %10s\n" "$i steps" "$(rss)"; fi
  done
  last=$(rss)
  printf "%-22s %10s   aim: at most %s (2 MiB above the figure after 96)\n" "the end" "$last" $((first + 2048))
' _ "$(realpath "$here/..")" "$build/wechselschalter" "$actions"
