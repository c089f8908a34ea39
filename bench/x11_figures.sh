#!/usr/bin/env bash
# The program against the floor, a bare Xlib window that draws one square (bench/BareWindow.cpp),
# side by side in one X server with a window manager, medians of 7 starts: exec to the first
# picture, a click (XTest) to the changed pixel, resident memory and shared libraries mapped
# once the picture is there. Usage: bench/x11_figures.sh [BUILD_DIR [RUNS]]
# (the release build, build-release unless named, with bare_window and picture_probe, which need
# libxtst-dev: built here first)
set -euo pipefail
here=$(dirname "$0")
source "$here/release_build.sh"
build=$(realpath -m "${1:-build-release}")
runs=${2:-7}
release_build "$build" wechselschalter bare_window picture_probe
exec bash "$here/../tests/e2e/with_x_server.sh" bash -c '
  build=$1 runs=$2
  read -r p_first p_click p_rss p_libs < <("$build/picture_probe" "$runs" "$build/wechselschalter")
  read -r f_first f_click f_rss f_libs < <("$build/picture_probe" "$runs" "$build/bare_window")
  ratio() { awk -v a="$1" -v b="$2" "BEGIN { printf \"%.1f×\", a / b }"; }
  printf "%-26s %12s %12s %8s   %s\n" "median of $runs starts" program floor ratio aim
  printf "%-26s %12s %12s %8s   %s\n" "first picture (ms)" "$p_first" "$f_first" "$(ratio "$p_first" "$f_first")" "at most 2×"
  printf "%-26s %12s %12s %8s   %s\n" "click to pixel (ms)" "$p_click" "$f_click" "$(ratio "$p_click" "$f_click")" "at most 1.3×"
  printf "%-26s %12s %12s %8s   %s\n" "resident memory (KiB)" "$p_rss" "$f_rss" "" "at most 8192"
  printf "%-26s %12s %12s %8s   %s\n" "shared libraries mapped" "$p_libs" "$f_libs" "" "at most 12"
' _ "$build" "$runs"
