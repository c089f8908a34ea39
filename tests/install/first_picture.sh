#!/usr/bin/env bash
# Starts the program in the running X server and waits for its first picture: the lamp's black
# outline on the background.
set -uo pipefail
"$1" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
for _ in $(seq 100); do
  id=$(xdotool search --onlyvisible --name '^Simulation eines Wechselschalters$' 2>/dev/null | head -n 1)
  if [[ -n "$id" ]]; then
    colours=$(import -window "$id" -crop 1x1+37+150 -depth 8 txt:- 2>/dev/null | tail -n 1)$(import -window "$id" -crop 1x1+300+200 -depth 8 txt:- 2>/dev/null | tail -n 1)
    if [[ "$colours" == *"#000000"*"#C0C0C0"* ]]; then
      echo "lamp outline and background seen"
      exit 0
    fi
  fi
  sleep 0.1
done
echo "no picture"
exit 1
