#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

// Where a rectangle of pixels goes in an image of another width.
struct CanvasBytesPlace {
  unsigned char* bytes;
  int width;
  TPoint at;
};

// From the painters' pixels (0xAARRGGBB words, width a row) to a canvas's bytes (R, G, B, A),
// for the rectangle of the pixels; opaque.
void ToCanvasBytes(const std::uint32_t* pixels, int width, const TRect& r, const CanvasBytesPlace& to);
