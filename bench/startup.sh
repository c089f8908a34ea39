#!/usr/bin/env bash
# Prints how long the program takes from launch to its first painted frame, and its memory
# then, over a few runs in a fresh X server. Usage: bench/startup.sh path/to/wechselschalter
set -euo pipefail
program=$(realpath "${1:-build-release/wechselschalter}")
here=$(dirname "$0")
exec bash "$here/../tests/e2e/with_x_server.sh" bash -c '
  program=$1
  for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$program" & pid=$!
    until id=$(xdotool search --onlyvisible --name "^Simulation eines Wechselschalters$" 2>/dev/null | head -n 1) && [[ -n $id ]]; do sleep 0.01; done
    # The first frame is there once the lamp outline is on the screen.
    eval "$(xwininfo -id "$id" | awk "/Absolute upper-left X/{print \"x=\"\$4} /Absolute upper-left Y/{print \"y=\"\$4}")"
    until [[ $(import -window root -crop 1x1+$((x + 37))+$((y + 150)) -depth 8 txt:- 2>/dev/null | tail -n 1) == *"#000000"* ]]; do sleep 0.01; done
    ready=$(date +%s%N)
    rss=$(awk "/VmRSS/{print \$2}" /proc/$pid/status)
    printf "run %d: first frame after %4d ms, resident memory %6d KiB\n" "$run" $(((ready - start) / 1000000)) "$rss"
    xdotool windowactivate --sync "$id" key Return
    wait "$pid"
  done
' _ "$program"
