#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Writes an opaque RGB picture as a PNG file, for pictures that tests leave behind. Rows are
// 0x00RRGGBB pixels.
bool WritePng(const std::string& path, int width, int height, const std::function<const std::uint32_t*(int)>& row);
