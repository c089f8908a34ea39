#!/usr/bin/env bash
# The X server goes away under the running program: it must end with a non-zero code and one
# line of its own on stderr. Usage: server_loss.sh path/to/wechselschalter
set -uo pipefail
program=$1
display=$(bash "$(dirname "$0")/free_display.sh" 141 190) || exit 1
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

err=$(mktemp)
trap 'rm -f "$err"; kill "$xvfb" 2>/dev/null' EXIT
"$program" 2>"$err" &
pid=$!
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Simulation eines Wechselschalters$' >/dev/null 2>&1 && break
  sleep 0.1
done
kill -9 "$xvfb"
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
