#!/usr/bin/env bash
# Sets everything up and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== Debian packages for building"
bash scripts/install-deps.sh
echo "== Building into build-release/"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
echo "== Starting the program"
exec ./build-release/wechselschalter
