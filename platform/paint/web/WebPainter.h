#pragma once

#include <cstdint>

#include "platform/paint/RasterPainter.h"

// The painter in the browser, on 32-bit pixels in memory that the page's canvas shows: shapes
// and letters by the same rasteriser as every target, so the page shows the desktop's pixels.
class WebPainter : public RasterPainter {
 public:
  // The pixels stay the caller's and must outlive the painter.
  WebPainter(std::uint32_t* pixels, int width, int height, double scale);
};
