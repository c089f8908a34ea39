#include "window/MainIcon.h"

#include <array>
#include <cstdint>

namespace {

// The 16 standard colours, as $RRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// One hexadecimal digit a pixel: the palette index; '.' is transparent.
// clang-format off
constexpr std::array<const char*, 32> kRows{
    "................................",
    "................................",
    "................................",
    "............00000000............",
    "..........000000000000..........",
    "........0000BBBBBBBB0000........",
    ".......000BBBBBBBBBBBB000.......",
    ".......00BBBBBBBBBBBBBB00.......",
    "......00B00BBBBBBBBBB00B00......",
    "......00BB00BBBBBBBB00BB00......",
    ".....00BBBB00BBBBBB00BBBB00.....",
    ".....00BBBBB00BBBB00BBBBB00.....",
    ".....00BBBBBB00BB00BBBBBB00.....",
    ".....00BBBBBBB0000BBBBBBB00.....",
    "...9900BBBBBBBB00BBBBBBBB0099...",
    "...9900BBBBBBB0000BBBBBBB0099...",
    "...9900BBBBBB00BB00BBBBBB0099...",
    "...9900BBBBB00BBBB00BBBBB0099...",
    "...99.00BBB00BBBBBB00BBB00.99...",
    "...99.00BB00BBBBBBBB00BB00.99...",
    "...99..00BBBBBBBBBBBBBB00..99...",
    "...99..000BBBBBBBBBBBB000..99...",
    "...99...0000BBBBBBBB0000...99...",
    "...99.....000000000000.....99...",
    "...99.......00000000.......99...",
    "...99..........99..........99...",
    "...99..........99..........99...",
    "...99..........99..........99...",
    "...99..........99..........99...",
    "...99..........99..........99...",
    "...99999999999999999999999999...",
    "...99999999999999999999999999...",
};
// clang-format on

std::uint32_t argb(char digit) {
  if (digit == '.') return 0;
  const int index = digit <= '9' ? digit - '0' : digit - 'A' + 10;
  return 0xFF000000u | kPalette[index];
}

}  // namespace

TIcon MainIcon(int scale) {
  constexpr int kSize = 32;
  TIcon icon{kSize * scale, kSize * scale, {}};
  icon.Pixels.reserve(icon.Width * icon.Height);
  for (int y = 0; y < icon.Height; ++y)
    for (int x = 0; x < icon.Width; ++x) icon.Pixels.push_back(argb(kRows[y / scale][x / scale]));
  return icon;
}
