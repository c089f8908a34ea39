#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/RasterPainter.h"

// Pixels in memory, held here, and the painter on them: the pictures that go into files.
class PixelBuffer {
 public:
  PixelBuffer(int width, int height, TColor background);
  int width() const { return width_; }
  int height() const { return height_; }
  // A row as 0xFFRRGGBB.
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

 protected:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

class PixelBufferPainter : private PixelBuffer, public RasterPainter {
 public:
  // width x height device pixels, white, at the scale.
  PixelBufferPainter(int width, int height, double scale);

  const PixelBuffer& pixels() const { return *this; }
};
