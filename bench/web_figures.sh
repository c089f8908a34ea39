#!/usr/bin/env bash
# Figures of the browser version: sizes of its files, plain and gzipped, and the load and click
# times of bench/web_figures.mjs. Usage: bench/web_figures.sh [WORK], the folder the browser tests
# build into (build-test/web, the default, after the test command: WORK/build holds the page,
# WORK/node_modules the test tools).
set -euo pipefail
work=${1:-build-test/web}
[[ -f "$work/build/wechselschalter.wasm" && -d "$work/node_modules" ]] ||
  { echo "no page and test tools in $work: run the test command (bash scripts/test.sh) first" >&2; exit 1; }
work=$(cd "$work" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
echo "sizes (aim: the .wasm at most 100 KB; everything a first visit fetches at most 150 KB gzipped)"
total=0
for file in index.html page.js wechselschalter.js wechselschalter.wasm wechselschalter.png \
            manifest.webmanifest sw.js; do
  gzipped=$(gzip -9c "$work/build/$file" | wc -c)
  total=$((total + gzipped))
  printf '  %-36s %7d bytes, %7d gzipped\n' "$file" "$(stat -c %s "$work/build/$file")" "$gzipped"
done
printf '  %-36s %7s        %7d gzipped\n' "a first visit in all" "" "$total"
served=$(mktemp -d)
cp -r "$work/build/." "$served/"
echo '<!DOCTYPE html><html><head><title>empty</title></head><body></body></html>' >"$served/empty.html"
source "$here/../tests/web/serve_folder.sh"
serve_folder "$served"
cp "$here/web_figures.mjs" "$here/../tests/web/browser.mjs" "$work/"
node "$work/web_figures.mjs" "http://127.0.0.1:$port/index.html" "http://127.0.0.1:$port/empty.html"
rm -rf "$served"
