#!/usr/bin/env bash
# The window's pixels when things go wrong: no memory for them says so (not that the display was
# lost) and ends with exit code 1; a kill at the moment the server is asked to share them leaves
# no shared memory segment behind.
# Usage: pixel_faults.sh path/to/wechselschalter path/to/faults_preload.so
set -uo pipefail
program=$1 faults=$2
source "$(dirname "$0")/xvfb.sh"
work=$(mktemp -d)
xvfb=""
trap '[[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0
fail=0
start_xvfb 1280x800 || exit 1

echo "== no memory for the pixels"
WECHSELSCHALTER_FAULT=no-memory-for-pixels LD_PRELOAD=$faults timeout 10 "$program" 2>"$work/err"
code=$?
echo "exit code $code; it said:"
cat "$work/err"
[[ $code -eq 1 ]] || { echo "FAIL: exit code $code, not 1"; fail=1; }
grep -q "Arbeitsspeicher" "$work/err" || { echo "FAIL: it does not say that memory ran out"; fail=1; }
grep -q "Verbindung" "$work/err" && { echo "FAIL: it blames the display"; fail=1; }

echo "== killed while the server is asked to attach the shared pixels"
segments() { ipcs -m | awk -v me="$(id -un)" '$3 == me && $6 == 0' | wc -l; }
before=$(segments)
for run in 1 2 3; do
  WECHSELSCHALTER_FAULT=die-after-shm-attach LD_PRELOAD=$faults timeout 10 "$program" 2>/dev/null
  code=$?
  [[ $code -eq 137 ]] || { echo "FAIL: run $run ended with $code, not by SIGKILL"; fail=1; }
done
after=$(segments)
echo "unattached segments of ours: $before before, $after after"
[[ $after -le $before ]] || { echo "FAIL: shared memory segments left behind"; ipcs -m; fail=1; }
exit $fail
