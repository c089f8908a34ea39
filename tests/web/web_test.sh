#!/usr/bin/env bash
# The browser version, built with Debian's Emscripten and driven in Debian's headless Chromium.
#   web_test.sh SOURCE LINUX_BUILD WORK build   builds the page and its ZIP into WORK/build
#   web_test.sh SOURCE LINUX_BUILD WORK test    serves the page and runs the browser tests (those
#                                               whose names match WEB_TEST_NAMES, where it is set)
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
      -DWECHSELSCHALTER_ICONS="$linux_build/packaging/icons" \
      -DWECHSELSCHALTER_FIRST_PICTURE="$linux_build/packaging/page/first-picture.svg" >/dev/null
    cmake --build "$build" -j"$(nproc)" >/dev/null
    (cd "$build" && cpack >/dev/null)
    ls -l "$build"/wechselschalter.wasm "$build"/wechselschalter.js "$build"/wechselschalter-*-web.zip
    # The test tools, pinned by the lock file, into the work folder: no browser download.
    cp "$here/package.json" "$here/package-lock.json" "$work/"
    (cd "$work" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    ;;
  test)
    source "$here/serve_folder.sh"
    serve_folder "$build"
    cp "$here"/browser.mjs "$here"/browser_test.mjs "$work/"
    # The page as the ZIP gives it, for the test that serves a copy of its own.
    rm -rf "$work/page"
    unzip -q "$build"/wechselschalter-*-web.zip -d "$work/page"
    # The desktop's window drawn off-screen at the canvas's size is what the pictures are held to.
    WECHSELSCHALTER_URL="http://127.0.0.1:$port/index.html" WECHSELSCHALTER_PAGE="$work/page" WECHSELSCHALTER_SOURCE="$source_dir" \
      DESKTOP_WINDOW_PNG="$linux_build/tests/desktop_window_png" WECHSELSCHALTER_PROGRAM="$linux_build/wechselschalter" \
      node --test --test-concurrency=1 ${WEB_TEST_NAMES:+--test-name-pattern="$WEB_TEST_NAMES"} "$work/browser_test.mjs"
    ;;
esac
