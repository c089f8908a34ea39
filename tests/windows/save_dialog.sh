#!/usr/bin/env bash
# Ctrl+S and Ctrl+P in the .exe's window under wine, as a teacher uses them: the system's save
# dialog opens, a name is typed and Return pressed, and the file is the Linux program's file of
# the same picture and sheet, byte for byte. Run inside an X server.
# Usage: save_dialog.sh PATH/TO/wechselschalter.exe LINUX_PROGRAM
set -uo pipefail
exe=$1
linux=$2
wine=/usr/lib/wine/wine64
export LC_ALL=de_DE.UTF-8
source "$(dirname "$0")/../e2e/xvfb.sh"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

wineserver -p </dev/null >/dev/null 2>&1
"$wine" wineboot </dev/null >/dev/null 2>&1
"$wine" "$exe" --lang de </dev/null >/dev/null 2>&1 &
pid=$!
window=$(find_window "Simulation eines Wechselschalters" 60) || { echo "FAIL: no window"; exit 1; }
sleep 1

# Saves through the dialog that the keys open: the name typed where the dialog puts the cursor.
save() {
  local keys=$1 file=$2 dialog
  xdotool windowactivate --sync "$window" key "$keys"
  if ! dialog=$(find_window "Speichern als" 30); then
    fail "$keys: no save dialog"
    return
  fi
  # Return as the keyboard gives it: a key event sent to the dialog's X window instead reached
  # wine's main window too, after the dialog had closed, and pressed "Ende" there.
  xdotool windowactivate --sync "$dialog" key ctrl+a type --delay 20 "$(winepath -w "$folder/$file")"
  xdotool windowactivate --sync "$dialog" key Return
  for _ in $(seq 100); do [[ -s "$folder/$file" ]] && break; sleep 0.1; done
  [[ -s "$folder/$file" ]] || fail "$keys: nothing written to $file"
}

save ctrl+s bild.png
save ctrl+p blatt.pdf
# The sheet's order is chosen at random, and named on its answer page.
order=$(pdftotext "$folder/blatt.pdf" - | sed -n 's/^Reihenfolge der Bilder: \([0-9]*\)$/\1/p')
(cd "$folder" && "$linux" --lang de --scale 2 --export linux.png &&
  "$linux" --lang de --reihenfolge "${order:-0}" --worksheet linux.pdf) ||
  fail "the Linux program's files"
cmp -s "$folder/bild.png" "$folder/linux.png" || fail "Ctrl+S wrote another picture than the Linux program's"
cmp -s "$folder/blatt.pdf" "$folder/linux.pdf" || fail "Ctrl+P wrote another sheet than the Linux program's"

xdotool windowactivate --sync "$window" key alt+F4
wait "$pid"
wineserver -k </dev/null >/dev/null 2>&1
((failed == 0)) && echo "the save dialog wrote the picture and the sheet as the Linux program writes them"
exit $failed
