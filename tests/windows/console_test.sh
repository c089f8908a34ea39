#!/usr/bin/env bash
# The .exe's text output under wine: from a console it prints there; started as from the
# desktop, with no console, it shows the text in a message box. Run inside an X server.
# Usage: console_test.sh PATH/TO/wechselschalter.exe
set -uo pipefail
exe=$1
wine=/usr/lib/wine/wine64
# The texts below are the German ones: Windows's user language as wine takes it from the locale.
export LC_ALL=de_DE.UTF-8
source "$(dirname "$0")/../e2e/xvfb.sh"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

wineserver -p </dev/null >/dev/null 2>&1
"$wine" wineboot </dev/null >/dev/null 2>&1
windows_exe=$(winepath -w "$exe")

echo "== from cmd"
out=$(timeout 60 "$wine" cmd /c "$windows_exe --version" </dev/null 2>/dev/null)
[[ $? -eq 0 && "$out" == "wechselschalter "* ]] || fail "--version printed \"$out\""
out=$(timeout 60 "$wine" cmd /c "$windows_exe --help" </dev/null 2>/dev/null)
[[ "$out" == *"Aufruf: wechselschalter"* ]] || fail "--help printed \"${out:0:80}\""
out=$(timeout 60 "$wine" cmd /c "$windows_exe --bogus" </dev/null 2>&1)
code=$?
[[ $code -eq 2 && "$out" == *"unbekannte Option"* ]] || fail "--bogus: exit $code, \"$out\""

echo "== the user's language, as wine gives Windows's from the locale"
for setting in "en_US.UTF-8 Usage:" "de_DE.UTF-8 Aufruf:" "fr_FR.UTF-8 Aufruf:"; do
  read -r locale expected <<<"$setting"
  out=$(LC_ALL=$locale timeout 60 "$wine" "$exe" --help </dev/null 2>/dev/null | head -n 1)
  [[ "$out" == "$expected"* ]] || fail "LC_ALL=$locale: --help begins \"$out\", not \"$expected\""
done

echo "== without a console"
for option in --version --bogus; do
  "$wine" start /wait /unix "$exe" "$option" </dev/null >/dev/null 2>&1 &
  pid=$!
  if ! box=$(find_window wechselschalter 30); then
    fail "$option: no message box"
    kill "$pid" 2>/dev/null
  else
    xdotool windowactivate --sync "$box" key Return
  fi
  wait "$pid"
  echo "$option: message box shown, closed with Return"
done

wineserver -k </dev/null >/dev/null 2>&1
((failed == 0)) && echo "the .exe's text reaches the user with and without a console"
exit $failed
