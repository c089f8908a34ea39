#pragma once

#include <cstdint>

#include "platform/paint/RasterPainter.h"

// The painter on 32-bit pixels in memory that the caller holds and shows: a window's pixels on
// X11 and in the browser, the off-screen ones.
class MemoryPainter : public RasterPainter {
 public:
  // The pixels stay the caller's and must outlive the painter; rows are stride bytes apart.
  MemoryPainter(std::uint32_t* pixels, int width, int height, int stride, double scale)
      : RasterPainter(reinterpret_cast<unsigned char*>(pixels), stride, width, height, scale) {}
  // The pixels of a part of the picture, from its device pixel origin on (ImageRaster.h).
  MemoryPainter(std::uint32_t* pixels, int width, int height, int stride, double scale, TPoint origin)
      : RasterPainter(reinterpret_cast<unsigned char*>(pixels), stride, width, height, scale, EdgesAt(scale), origin) {}
  MemoryPainter(std::uint32_t* pixels, int width, int height, int stride, double scale, Edges edges)
      : RasterPainter(reinterpret_cast<unsigned char*>(pixels), stride, width, height, scale, edges) {}
};
