#!/usr/bin/env bash
# Runs the board's file parser under libFuzzer (Debian's clang) for a while, then keeps in
# tests/fuzz/board-corpus the inputs that reach code the kept ones do not; the corpus test
# (BoardFileCorpus) reads them all in every build.
#   fuzz_board_file.sh [SECONDS]    600 unless given
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${FUZZ_BUILD:-$source_dir/build-fuzz}
seconds=${1:-600}
# libFuzzer's runtime is a package of its own beside the compiler.
needs="fuzz_board_file.sh: needs clang and libFuzzer's runtime (apt-get install clang libclang-rt-14-dev)"
command -v clang++ >/dev/null || { echo "$needs" >&2; exit 1; }
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null || { echo "$needs" >&2; exit 1; }
echo "Building the fuzzer with clang into $build ..."
cmake -S "$source_dir" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWECHSELSCHALTER_FUZZER=ON -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --target board_file_fuzzer -j"$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/board-corpus/* "$work"/
echo "Fuzzing for $seconds seconds ..."
"$build/tests/board_file_fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$work" 2>&1 | tail -12
echo "Keeping what reaches new code ..."
"$build/tests/board_file_fuzzer" -merge=1 "$here/board-corpus" "$work" 2>&1 | tail -2
echo "$(ls "$here/board-corpus" | wc -l) inputs kept in tests/fuzz/board-corpus; git status shows the new ones, to commit"
