#!/usr/bin/env bash
# The catalogues are complete and well-formed: every text marked in the sources has a
# translation in every .po file, none is fuzzy, msgfmt --check passes, and the font has every
# letter of the translations.
# Usage: po/check_catalogue.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# Every source that marks texts is one that xgettext reads.
for file in $(git -C "$here/.." ls-files circuit model window program translation | grep -E '\.(cpp|h)$'); do
  grep -qE '(^|[^a-zA-Z_.])trf?\("' "$here/../$file" && ! grep -qx "$file" "$here/POTFILES" &&
    { echo "FAIL: $file marks texts but po/POTFILES does not name it"; failed=1; }
done
bash "$here/update-pot.sh" "$work/fresh.pot" 2>/dev/null || { echo "FAIL: xgettext"; exit 1; }
for po in "$here"/*.po; do
  name=$(basename "$po")
  msgfmt --check -o /dev/null "$po" || { echo "FAIL: msgfmt --check $name"; failed=1; }
  msgcmp "$po" "$work/fresh.pot" || { echo "FAIL: $name lacks texts that the sources mark"; failed=1; }
  untranslated=$(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid' || true)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid' || true)
  # Either count includes the header's empty msgid when there is anything at all.
  [[ $untranslated -le 1 && $fuzzy -le 1 ]] || { echo "FAIL: $name: $untranslated untranslated, $fuzzy fuzzy"; failed=1; }
  echo "$name: $(msgfmt --statistics -o /dev/null "$po" 2>&1)"
done
python3 "$here/font_covers.py" "$here/../cmake/FontSubset.cmake" "$here"/*.po || failed=1
exit $failed
