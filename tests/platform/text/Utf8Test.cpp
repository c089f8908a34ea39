#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace {

// Well-formed text decodes to its code points; every byte that starts or continues no
// well-formed sequence is one U+FFFD, and decoding goes on after it.
TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
  const struct {
    const char* name;
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"ASCII", "Lampe", U"Lampe"},
      {"two, three and four bytes", "\xC3\xA4\xE2\x80\x93\xF0\x9F\x92\xA1", U"ä–\U0001F4A1"},
      {"a lone continuation byte",
       "a\x80"
       "b",
       U"a\uFFFDb"},
      {"a sequence cut short by ASCII",
       "\xE2\x80"
       "x",
       U"\uFFFDx"},
      {"a sequence cut short at the end", "x\xF0\x9F\x92", U"x\uFFFD"},
      {"an overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"an overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"a byte that starts nothing",
       "\xFF"
       "a",
       U"\uFFFDa"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
