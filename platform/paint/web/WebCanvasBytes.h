#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

// Where a rectangle of pixels goes in an image of another width, or comes from.
struct CanvasBytesPlace {
  unsigned char* bytes;
  int width;
  TPoint at;
};

// Between the painters' pixels (0xAARRGGBB words, width a row) and a canvas's bytes (R, G, B, A),
// for the rectangle of the pixels; opaque either way.
void ToCanvasBytes(const std::uint32_t* pixels, int width, const TRect& r, const CanvasBytesPlace& to);
void FromCanvasBytes(const CanvasBytesPlace& from, std::uint32_t* pixels, int width, const TRect& r);
