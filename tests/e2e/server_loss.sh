#!/usr/bin/env bash
# The X server goes away under the running program: it must end with a non-zero code and one
# line of its own on stderr. Usage: server_loss.sh path/to/wechselschalter
set -uo pipefail
program=$1
source "$(dirname "$0")/xvfb.sh"
err=$(mktemp)
xvfb=""
trap 'rm -f "$err"; [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null' EXIT
start_xvfb 1024x768 || { echo "FAIL: no X server"; exit 1; }
"$program" 2>"$err" &
pid=$!
find_window 'Simulation eines Wechselschalters' 10 >/dev/null || { echo "FAIL: the window never showed; stderr:"; cat "$err"; exit 1; }
# Ended by SIGTERM, the server closes every connection as a crashed one would and takes its lock
# and socket with it. Killed, it would leave them to the next server that picks the display, and
# several servers starting at once can then both take it, one of them another test's.
kill "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=""
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  kill -9 "$pid"
  echo "FAIL: still running after the X server went away" >&2
  exit 1
fi
wait "$pid"
code=$?
echo "exit code $code; stderr:"
cat "$err"
fail=0
[[ $code -ne 0 ]] || { echo "FAIL: exit code 0" >&2; fail=1; }
[[ $(wc -l <"$err") -eq 1 ]] || { echo "FAIL: expected one line on stderr" >&2; fail=1; }
grep -q '^wechselschalter: Die Verbindung zur grafischen Anzeige ist abgebrochen' "$err" || { echo "FAIL: not our message" >&2; fail=1; }
exit $fail
