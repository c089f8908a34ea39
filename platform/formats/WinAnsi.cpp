/*
 * Converts in both directions through one table for the bytes 0x80 to 0x9F; outside it, byte and
 * character have the same value.
 */
#include "platform/formats/WinAnsi.h"

#include <array>

namespace {

// 0x80 to 0x9F; 0 where the encoding has no character.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// A byte the encoding leaves empty, such as 0x81, gives 0.
char32_t WinAnsiCharacter(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

std::optional<unsigned char> WinAnsiByte(char32_t c) {
  if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  // Searches the table from character to byte: 0x20AC sits at index 0 and gives 0x80. The test for
  // 0 keeps the gaps from matching.
  for (unsigned byte = 0x80; byte < 0xA0; ++byte)
    if (c != 0 && kHighControls[byte - 0x80] == c) return static_cast<unsigned char>(byte);
  return std::nullopt;
}
