#include "platform/text/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence a byte starts, and the bits it contributes; 0 for a byte that
// starts none.
int sequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if (lead >= 0xC2 && lead < 0xE0) return bits = lead & 0x1F, 2;
  if (lead >= 0xE0 && lead < 0xF0) return bits = lead & 0x0F, 3;
  if (lead >= 0xF0 && lead < 0xF5) return bits = lead & 0x07, 4;
  return 0;
}

// The shortest form only, and no surrogates or code points beyond Unicode's.
bool wellFormed(char32_t c, int length) {
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return c >= kSmallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const int length = sequenceLength(static_cast<unsigned char>(text[i]), c);
    int taken = 1;
    while (length > 0 && taken < length && i + taken < text.size() &&
           continues(static_cast<unsigned char>(text[i + taken])))
      c = c << 6 | (static_cast<unsigned char>(text[i + taken++]) & 0x3F);
    const bool whole = length > 0 && taken == length && wellFormed(c, length);
    decoded.push_back(whole ? c : kReplacement);
    i += whole ? length : taken;
  }
  return decoded;
}
