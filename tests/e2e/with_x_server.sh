#!/usr/bin/env bash
# Runs a command inside a fresh X server with a window manager, as on a desktop: a screen of
# 1280 x 800, or of the size XVFB_SCREEN gives; XVFB_OPTIONS go to the server (as
# "-extension MIT-SHM", a remote display's want of shared memory). With WITHOUT_WINDOW_MANAGER=1
# the server has none, as a kiosk.
set -euo pipefail

source "$(dirname "$0")/xvfb.sh"
xvfb="" wm=""
cleanup() {
  [[ -n "$wm" ]] && kill "$wm" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
# shellcheck disable=SC2086
start_xvfb "${XVFB_SCREEN:-1280x800}" ${XVFB_OPTIONS:-}
if [[ ${WITHOUT_WINDOW_MANAGER:-} == 1 ]]; then
  "$@"
  exit
fi

# The window manager is ready once it has announced itself on the root window. On a loaded
# machine it has been seen to give up at start, so a second one is tried before failing.
wm_log=$(mktemp)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2; do
  openbox >"$wm_log" 2>&1 &
  wm=$!
  for _ in $(seq 300); do
    wm_ready && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  wm_ready && break
  echo "openbox did not start (attempt $attempt):" >&2
  cat "$wm_log" >&2
  kill "$wm" 2>/dev/null || true
done
rm -f "$wm_log"
wm_ready || exit 1

"$@"
