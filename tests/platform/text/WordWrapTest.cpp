/*
 * Runs WrapWords over a table of texts at width 8, with a measure that counts bytes, and compares
 * the lines it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/WordWrap.h"

namespace {

// Each letter one unit wide.
int letters(const std::string& text) { return static_cast<int>(text.size()); }

TEST(WordWrap, LinesNoWiderThanTheWidthAndANewLineWhereTheTextBeginsOne) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {""}},
      {"eins zwei drei", {"eins", "zwei", "drei"}},
      {"ein zwei", {"ein zwei"}},
      {"unbreakable x", {"unbreakable", "x"}},
      {"ein\nzwei drei", {"ein", "zwei", "drei"}},
      {"ab cd\n\nef", {"ab cd", "", "ef"}},
  };
  // "ein zwei" measures exactly 8 and stays whole, while "eins zwei" would measure 9 and breaks.
  for (const auto& c : cases) EXPECT_EQ(WrapWords(c.text, 8, letters), c.lines) << c.text;
}

}  // namespace
