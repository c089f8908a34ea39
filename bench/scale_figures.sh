#!/usr/bin/env bash
# The redraw at any scale against the whole-number scales as they were drawn before (aliased, the
# picture at 1 enlarged): this checkout's bench/RedrawBenchmark.cpp, built here and against an
# earlier commit in a temporary worktree, run one after the other on a 1900 x 1080 screen.
# Usage: bench/scale_figures.sh [BUILD_DIR [EARLIER_COMMIT]]   (the release build, build-release
# unless named, with redraw_benchmark, which needs libbenchmark-dev: built here first)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/release_build.sh"
build=$(realpath -m "${1:-build-release}")
earlier=${2:-196dc37}
release_build "$build" redraw_benchmark
work=$(mktemp -d)
trap 'git -C "$here/.." worktree remove --force "$work/tree" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
echo "== Building $earlier's program with this benchmark (a minute or two)"
git -C "$here/.." worktree add --detach "$work/tree" "$earlier" >/dev/null 2>&1
cp "$here/RedrawBenchmark.cpp" "$work/tree/bench/"
cmake -S "$work/tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/build" -j"$(nproc)" --target redraw_benchmark >/dev/null
run() {
  "$1" --benchmark_filter="$2" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '/_median/ { gsub(/"/, "", $1); sub(/_median/, "", $1); print $1, $4 }'
}
printf "%-24s %14s %14s   %s\n" "median of 5, microseconds" "now" "$earlier" "aim"
for figure in FullRedraw ClickToScreen; do
  for scale in 100 200 250 300; do
    now=$(run "$build/redraw_benchmark" "^$figure/$scale\$" | awk '{ printf "%.0f", $2 }')
    before=$(run "$work/build/redraw_benchmark" "^$figure/$scale\$" | awk '{ printf "%.0f", $2 }')
    [[ -z $before ]] && before="-"
    aim=""
    [[ $figure == FullRedraw && $scale == 250 ]] && aim="within 16667 (one 60 Hz frame)"
    [[ $figure == ClickToScreen && $scale == 250 ]] && aim="no slower than $earlier at 300"
    printf "%-24s %14s %14s   %s\n" "$figure at ${scale%??}.${scale#?}" "$now" "$before" "$aim"
  done
done
