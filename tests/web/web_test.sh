#!/usr/bin/env bash
# The browser version, built with Debian's Emscripten and driven in Debian's headless Chromium.
#   web_test.sh SOURCE LINUX_BUILD WORK build   builds the page and its ZIP into WORK/build
#   web_test.sh SOURCE LINUX_BUILD WORK test    serves the page and runs the browser tests
set -euo pipefail
source_dir=$1
linux_build=$2
work=$3
step=$4
here=$(cd "$(dirname "$0")" && pwd)
build=$work/build

case $step in
  build)
    mkdir -p "$work"
    emcmake cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWERROR="${CI:+ON}" \
      -DWECHSELSCHALTER_ICONS="$linux_build/packaging/icons" >/dev/null
    cmake --build "$build" -j"$(nproc)" >/dev/null
    (cd "$build" && cpack >/dev/null)
    ls -l "$build"/wechselschalter.wasm "$build"/wechselschalter.js "$build"/wechselschalter-*-web.zip
    # The test tools, pinned by the lock file, into the work folder: no browser download.
    cp "$here/package.json" "$here/package-lock.json" "$work/"
    (cd "$work" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    ;;
  test)
    # The desktop's pictures to compare with.
    reference=$work/reference
    mkdir -p "$reference"
    for positions in 01 11 10 00; do
      for scale in 1 2; do
        ASAN_OPTIONS=detect_leaks=0 "$linux_build/wechselschalter" --export \
          "$reference/positions-$positions-scale-$scale.png" --positions "$positions" --scale "$scale"
      done
    done
    ASAN_OPTIONS=detect_leaks=0 "$linux_build/tests/desktop_window_png" "$reference/window.png" 1024 720
    source "$here/serve_folder.sh"
    serve_folder "$build"
    cp "$here"/browser.mjs "$here"/browser_test.mjs "$work/"
    WECHSELSCHALTER_URL="http://127.0.0.1:$port/index.html" WECHSELSCHALTER_REFERENCE=$reference \
      node --test --test-concurrency=1 "$work/browser_test.mjs"
    ;;
esac
