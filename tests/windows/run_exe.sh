#!/usr/bin/env bash
# Runs the Windows program under wine, as the end-to-end tests start a program.
exec /usr/lib/wine/wine64 "$WECHSELSCHALTER_EXE" "$@"
