#!/usr/bin/env bash
# Sets everything up, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests expect the program's source language, German, wherever they run; those of other
# languages ask for them.
export LC_ALL=C.UTF-8 LANGUAGE=
echo "== Debian packages for building and testing"
bash scripts/install-deps.sh test
werror=OFF
[[ -n "${CI:-}" ]] && werror=ON
echo "== Building with AddressSanitizer and UBSan into build-test/"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DWERROR="$werror" >/dev/null
cmake --build build-test -j"$(nproc)"
# Each test that needs an X server starts its own, so the tests run side by side: as many at
# once as there are processors and twice that, for most of them wait on servers and browsers.
jobs=$((2 * $(nproc)))
echo "== Running every test, $jobs at once (the Windows build under wine among them); some minutes."
echo "   The real program's tests in Xvfb (e2e, about 90 s) and under wine (windows_e2e, about 70 s)"
echo "   end last and print nothing until they do."
cd build-test
ctest --output-on-failure --timeout 300 -j"$jobs"
