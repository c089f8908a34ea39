#!/usr/bin/env bash
# Collects the texts marked with tr() and trf() in the files that POTFILES names into the
# template wechselschalter.pot, and brings every translation up to date with it.
# Usage: po/update-pot.sh [OUTPUT.pot]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/wechselschalter.pot}
# %1, %2 are the program's own placeholders, not printf's.
xgettext --from-code=UTF-8 --language=C++ --keyword=tr --keyword=trf:1 --flag=tr:1:no-c-format \
  --flag=trf:1:no-c-format --package-name=wechselschalter --package-version=1.0.0 \
  --msgid-bugs-address=team@projektteam.de --no-location --sort-output \
  -D "$here/.." -f "$here/POTFILES" -o "$output"
if [[ $# -eq 0 ]]; then
  for po in "$here"/*.po; do msgmerge --quiet --update --backup=none --no-location --sort-output "$po" "$output"; done
fi
