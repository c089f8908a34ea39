#!/usr/bin/env bash
# The solver on ladders of lamps of 10, 100 and 1,000 wires (bench/SolverBenchmark.cpp): the time
# of one solve for each, and the growth that Google Benchmark fits to them.
# Usage: bench/solver_figures.sh [BUILD_DIR]   (the release build, build-release unless named)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/release_build.sh"
build=$(realpath -m "${1:-build-release}")
release_build "$build" solver_benchmark
"$build/solver_benchmark" 
