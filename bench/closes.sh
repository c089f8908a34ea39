#!/usr/bin/env bash
# Ends the program many times in each way a user can and counts the exit codes, in a fresh X
# server with a window manager. Usage: bench/closes.sh path/to/wechselschalter [times per way]
set -euo pipefail
program=$(realpath "${1:-build-release/wechselschalter}")
times=${2:-50}
here=$(dirname "$0")
exec bash "$here/../tests/e2e/with_x_server.sh" bash -c '
  program=$1 times=$2
  title="^Simulation eines Wechselschalters$"
  for way in ende space enter alt+F4 wm-close sigterm sigint; do
    zero=0 other=0 codes=""
    for ((i = 0; i < times; i++)); do
      "$program" 2>/tmp/closes.err & pid=$!
      until id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) && [[ -n $id ]]; do sleep 0.02; done
      sleep 0.2
      case $way in
        ende) xdotool mousemove --window "$id" 660 156 click 1 ;;
        space) xdotool windowactivate --sync "$id" key space ;;
        enter) xdotool windowactivate --sync "$id" key Return ;;
        alt+F4) xdotool windowactivate --sync "$id" key alt+F4 ;;
        wm-close) wmctrl -i -c "$id" ;;
        sigterm) kill -TERM "$pid" ;;
        sigint) kill -INT "$pid" ;;
      esac
      code=0
      wait "$pid" || code=$?
      if [[ $code -eq 0 ]]; then zero=$((zero + 1)); else other=$((other + 1)); codes+=" $code"; fi
    done
    printf "%-9s %3d closes: %3d exit 0, %3d other%s\n" "$way" "$times" "$zero" "$other" "${codes:+ (codes:$codes)}"
  done
' _ "$program" "$times"
