#pragma once

#include <cstdint>
#include <vector>

// A window icon: straight ARGB pixels, row by row.
struct TIcon {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};
