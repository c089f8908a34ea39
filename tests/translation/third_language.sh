#!/usr/bin/env bash
# A third language takes one .po file and one line in po/LINGUAS: a copy of the sources gets a
# made-up language XX (the English texts in capitals), and its Linux program and its page are
# built and asked to speak it.
# Usage: third_language.sh SOURCE WORK
set -euo pipefail
source_dir=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
copy=$work/source
linux=$work/linux
rm -rf "$work"
mkdir -p "$copy"

# The sources as the checkout has them, without its builds.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  tar -C "$source_dir" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$copy" -xf -
python3 "$here/shouting_catalogue.py" "$copy/po/en.po" xx >"$copy/po/xx.po"
sed -i '/^msgid "Deutsch"$/{n;s/.*/msgstr "XX"/}' "$copy/po/xx.po"
echo xx >>"$copy/po/LINGUAS"

cmake -S "$copy" -B "$linux" -DCMAKE_BUILD_TYPE=Release -DWERROR="${CI:+ON}" >/dev/null
cmake --build "$linux" -j"$(nproc)" --target wechselschalter desktop_window_png desktop_files >/dev/null

failed=0
expect() {  # expect WHAT COMMAND...: the command's output has the line WHAT
  local what=$1 said
  shift
  said=$("$@" 2>&1 || true)
  if ! grep -qxF -- "$what" <<<"$said"; then
    echo "FAIL: '$*' does not say '$what' but:"
    head -n 5 <<<"$said"
    failed=1
  fi
}
program=$linux/wechselschalter
expect "KEYS IN THE WINDOW:" "$program" --lang xx --help
expect "$(printf 'S1.1\tOPEN')" "$program" --lang xx --messwerte --positions 00
expect "wechselschalter: --lang erwartet eine dieser Sprachen: de (Deutsch), en (English), xx (XX); nicht „yy“ (mehr mit --help)" \
  "$program" --lang yy
expect "KEYS IN THE WINDOW:" env LANGUAGE= LC_ALL=xx_XX.UTF-8 "$program" --help

# The window in XX is not the one in English or German.
for code in de en xx; do
  "$linux/tests/desktop_window_png" "$work/window-$code.png" 760 432 $code
done
for code in de en; do
  cmp -s "$work/window-$code.png" "$work/window-xx.png" && { echo "FAIL: the window in XX is the one in $code"; failed=1; }
done

# The page, built from the same copy, speaks XX too.
bash "$copy/tests/web/web_test.sh" "$copy" "$linux" "$work/web" build >/dev/null
source "$here/../web/serve_folder.sh"
serve_folder "$work/web/build"
cp "$here/../web/browser.mjs" "$here/third_language.mjs" "$work/web/"
WECHSELSCHALTER_URL="http://127.0.0.1:$port/index.html" DESKTOP_WINDOW_PNG="$linux/tests/desktop_window_png" \
  node --test --test-concurrency=1 "$work/web/third_language.mjs" || failed=1
exit $failed
