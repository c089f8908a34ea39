#!/usr/bin/env bash
# Runs the Windows program under wine, as the end-to-end tests start a program: in German, the
# program's source language, which wine gives Windows's user language from the locale.
export LC_ALL=de_DE.UTF-8
exec /usr/lib/wine/wine64 "$WECHSELSCHALTER_EXE" "$@"
