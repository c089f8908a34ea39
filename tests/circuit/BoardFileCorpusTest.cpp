#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/BoardFilePromises.h"

namespace {

// Every input that the fuzzer kept (tests/fuzz/fuzz_board_file.sh) keeps the board file's
// promises in every build, under the sanitizers too.
TEST(BoardFileCorpus, EveryKeptInputGivesABoardOrIsRefusedInOneLine) {
  const std::filesystem::path corpus = std::filesystem::path(WECHSELSCHALTER_SOURCE_DIR) / "tests/fuzz/board-corpus";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(BrokenBoardPromise(bytes), std::nullopt) << entry.path().filename();
    ++inputs;
  }
  EXPECT_GE(inputs, 8);
}

}  // namespace
