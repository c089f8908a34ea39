// libFuzzer's entry for a board's file: tests/fuzz/fuzz_board_file.sh builds and runs it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/BoardFilePromises.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto broken = BrokenBoardPromise({reinterpret_cast<const char*>(data), size})) {
    std::fprintf(stderr, "%s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
