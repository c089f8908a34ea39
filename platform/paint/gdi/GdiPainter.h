#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/paint/RasterPainter.h"

// The painter on Windows: draws into a 32-bit top-down DIB section, a window's back buffer or an
// image in memory, by the same rasteriser and the same letters as every other target. GDI only
// holds the pixels and shows them.
class GdiPainter : public RasterPainter {
 public:
  // The pixels stay the caller's and must outlive the painter.
  GdiPainter(std::uint32_t* bits, int width, int height, double scale);

 private:
  // GDI may still hold a drawing of its own back in its batch.
  void beforeRasterWrites() override { GdiFlush(); }
};
