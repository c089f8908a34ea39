#!/usr/bin/env bash
# The wiring board (bench/WiringBenchmark.cpp): a wire dragged across the board at scale 2.5, from
# the pointer's event to the presented pixels, median and worst of 200 moves (aim: within 4 ms);
# "Prüfen" on the three-place task and on a board of 200 wires (aim: below 10 ms).
# Usage: bench/wiring_figures.sh [BUILD_DIR]   (the release build, build-release unless named)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/release_build.sh"
build=$(realpath -m "${1:-build-release}")
release_build "$build" wiring_benchmark
echo "aims: a drag's move within 4 ms (median_ms, worst_ms); a check below 10 ms; laying the wires below 10 ms for a task, 100 ms for every wire it allows"
"$build/wiring_benchmark"
