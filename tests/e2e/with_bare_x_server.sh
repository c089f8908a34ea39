#!/usr/bin/env bash
# Runs a command inside a fresh X server without a window manager, as on a kiosk.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
xvfb=""
trap '[[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true' EXIT
start_xvfb 1280x800
"$@"
