#!/usr/bin/env bash
# The X server goes away under the running program: it must end with a non-zero code and one
# line of its own on stderr. Usage: server_loss.sh path/to/wechselschalter
set -uo pipefail
program=$1
# The server picks a free display itself and names it once it accepts connections, so that
# neither a display number in use nor a slow start can race the program.
err=$(mktemp)
ready=$(mktemp)
log=$(mktemp)
trap 'rm -f "$err" "$ready" "$log"; kill "$xvfb" 2>/dev/null' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" >"$log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [[ -s "$ready" ]] && break; sleep 0.05; done
[[ -s "$ready" ]] || { echo "FAIL: Xvfb did not start:"; cat "$log"; exit 1; }
display=:$(head -n 1 "$ready")
export DISPLAY=$display
"$program" 2>"$err" &
pid=$!
shown=0
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Simulation eines Wechselschalters$' >/dev/null 2>&1 && { shown=1; break; }
  sleep 0.1
done
[[ $shown -eq 1 ]] || { echo "FAIL: the window never showed; stderr:"; cat "$err"; exit 1; }
kill -9 "$xvfb"
# A server killed so leaves its lock and socket behind; the display is free again.
wait "$xvfb" 2>/dev/null
rm -f "/tmp/.X${display#:}-lock" "/tmp/.X11-unix/X${display#:}"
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
