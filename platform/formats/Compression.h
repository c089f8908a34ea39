#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A zlib stream of the bytes, deflated as PNG's and PDF's readers expect: by stb_image_write,
// the same bytes on every target.
std::string Deflate(std::string_view bytes);

// An opaque picture as a PNG file's bytes, compressed and filtered by stb_image_write. Rows are
// 0x00RRGGBB pixels (the top byte is ignored).
std::string EncodePng(int width, int height, const std::function<const std::uint32_t*(int)>& row);
// The same with each pixel's alpha from its top byte: 0xAARRGGBB, not premultiplied.
std::string EncodePngWithAlpha(int width, int height, const std::function<const std::uint32_t*(int)>& row);
