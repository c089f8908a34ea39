#!/usr/bin/env bash
# The program against two floors, side by side in one X server with a window manager, medians of
# 7 starts, on a screen of 1280 x 800 and one of 3840 x 2160: a bare Xlib window that draws one
# square (bench/BareWindow.cpp), and a maximized window that fills and puts a shared-memory image
# of all of itself (bench/WholeWindowFloor.cpp). Exec to the first picture, a click (XTest) to the
# changed pixel, resident memory and shared libraries mapped once the picture is there
# (bench/PictureProbe.cpp). Usage: bench/x11_figures.sh [BUILD_DIR [RUNS]]
# (the release build, build-release unless named, with the tools, which need libxtst-dev: built
# here first)
set -euo pipefail
here=$(dirname "$0")
source "$here/release_build.sh"
build=$(realpath -m "${1:-build-release}")
runs=${2:-7}
release_build "$build" wechselschalter bare_window whole_window_floor picture_probe
for screen in 1280x800 3840x2160; do
  XVFB_SCREEN=$screen bash "$here/../tests/e2e/with_x_server.sh" bash -c '
    build=$1 runs=$2 screen=$3
    read -r b_first b_click b_rss b_libs < <("$build/picture_probe" "$runs" "$build/bare_window")
    read -r w_first w_click w_rss w_libs < <("$build/picture_probe" "$runs" "$build/whole_window_floor")
    ratio() { awk -v a="$1" -v b="$2" "BEGIN { printf \"%.1f×\", a / b }"; }
    echo "== a screen of $screen, medians of $runs starts"
    printf "%-28s %10s %10s %12s %8s   %s\n" "" program "bare floor" "whole window" ratio aim
    for scale in 1 2; do
      [[ $screen == 1280x800 && $scale == 2 ]] && continue
      read -r p_first p_click p_rss p_libs < <(PICTURE_PROBE_SCALE=$scale "$build/picture_probe" "$runs" \
        "$build/wechselschalter" --scale "$scale")
      first_aim="within 2× the bare floor" rss_aim="at most 8192"
      [[ $screen == 3840x2160 ]] && first_aim="within 2.5× the bare floor" rss_aim="at most 10240"
      [[ $scale == 2 ]] && first_aim="" rss_aim="at most 16384"
      printf "%-28s %10s %10s %12s %8s   %s\n" "scale $scale: first picture (ms)" "$p_first" "$b_first" "$w_first" \
        "$(ratio "$p_first" "$b_first")" "$first_aim"
      printf "%-28s %10s %10s %12s %8s   %s\n" "scale $scale: click to pixel (ms)" "$p_click" "$b_click" "$w_click" \
        "$(ratio "$p_click" "$b_click")" ""
      printf "%-28s %10s %10s %12s %8s   %s\n" "scale $scale: resident (KiB)" "$p_rss" "$b_rss" "$w_rss" "" "$rss_aim"
      printf "%-28s %10s %10s %12s %8s   %s\n" "scale $scale: libraries mapped" "$p_libs" "$b_libs" "$w_libs" "" \
        "at most 12"
    done
  ' _ "$build" "$runs" "$screen"
done
