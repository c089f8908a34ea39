#!/usr/bin/env bash
# Sets the dots per inch of the wine prefix's desktop, as Windows' display settings do (96 is
# 100 %, 144 is 150 %): where wine reads it now, and where older versions read it.
# Usage: wine_dpi.sh DPI
set -euo pipefail
for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
  /usr/lib/wine/wine64 reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
done
