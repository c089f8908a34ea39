# Sourced by the figures' scripts: release_build BUILD_DIR TARGET... configures the release build
# in BUILD_DIR (as scripts/run.sh does, taking in the tools installed since) and builds the
# targets the figures need, saying which package a missing one needs.
release_build() {
  local build=$1 source
  source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  shift
  echo "== Building ${*} in $build" >&2
  cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  local target
  for target in "$@"; do
    if ! cmake --build "$build" -j"$(nproc)" --target "$target" >/dev/null; then
      case $target in
        bare_window | picture_probe) echo "$target needs libxtst-dev (bash scripts/install-deps.sh test)" >&2 ;;
        redraw_benchmark | solver_benchmark) echo "$target needs libbenchmark-dev (bash scripts/install-deps.sh test)" >&2 ;;
        *) echo "$target did not build" >&2 ;;
      esac
      return 1
    fi
  done
}
