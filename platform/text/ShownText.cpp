#include "platform/text/ShownText.h"

#include <cstdio>
#include <vector>

namespace {

constexpr size_t kMostCharacters = 60;
constexpr std::string_view kCut = "…";

// The length of the well-formed UTF-8 sequence at the start, 0 when there is none.
size_t sequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = lead < 0x80                    ? 1
                  : lead >= 0xC2 && lead <= 0xDF ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points beyond Unicode.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90) ||
      (lead == 0xF4 && byte(1) > 0x8F))
    return 0;
  return length;
}

// The code point of a well-formed sequence.
char32_t codePoint(std::string_view sequence) {
  const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(sequence[i])); };
  if (sequence.size() == 1) return byte(0);
  char32_t c = byte(0) & (0x7F >> sequence.size());
  for (size_t i = 1; i < sequence.size(); ++i) c = c << 6 | (byte(i) & 0x3F);
  return c;
}

// Characters that a terminal acts on or that turn the line's direction or hide in it: the C1
// controls (U+009B starts a terminal's command as ESC [ does), the marks, embeddings, overrides
// and isolates of bidirectional text, and the invisible separators and joiners.
bool actsOrHides(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// The text as characters, each printable as it stands or escaped: a byte that is no text as
// \xNN, a character that acts or hides as \uNNNN.
std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> shown;
  while (!text.empty()) {
    size_t length = sequenceLength(text);
    const unsigned char first = static_cast<unsigned char>(text[0]);
    char escaped[8];
    if (length == 0 || first < 0x20 || first == 0x7F) {
      std::snprintf(escaped, sizeof escaped, "\\x%02X", first);
      shown.emplace_back(escaped);
      length = 1;
    } else if (const char32_t c = codePoint(text.substr(0, length)); actsOrHides(c)) {
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      shown.emplace_back(escaped);
    } else {
      shown.emplace_back(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return shown;
}

std::string joined(const std::vector<std::string>& parts, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) text += parts[i];
  return text;
}

}  // namespace

std::string ShownArgument(std::string_view text) {
  const auto shown = characters(text);
  if (shown.size() <= kMostCharacters) return joined(shown, 0, shown.size());
  return joined(shown, 0, kMostCharacters - 1) + std::string(kCut);
}

std::string ShownPath(std::string_view path) {
  const auto shown = characters(path);
  if (shown.size() <= kMostCharacters) return joined(shown, 0, shown.size());
  return std::string(kCut) + joined(shown, shown.size() - (kMostCharacters - 1), shown.size());
}
