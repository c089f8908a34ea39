#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/paint/RasterPainter.h"

// An image of 32-bit pixels in memory with the target's painter on it at a scale:
// the pixels of the off-screen back-end's windows. Sizes and coordinates here are device pixels.
class PixelSurface {
 public:
  // One definition per target, beside its painter.
  static std::unique_ptr<PixelSurface> Create(int width, int height, double scale);
  virtual ~PixelSurface() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  virtual RasterPainter& painter() = 0;

  // What a pixel shows; -1 outside the image.
  TColor pixel(int x, int y) const;
  // A row of pixels as 0x00RRGGBB, after whatever the painter has drawn.
  const std::uint32_t* row(int y) const { return pixels() + static_cast<long>(y) * width_; }
  // Copies the rectangles from a surface of the same size.
  void copyFrom(const PixelSurface& other, const std::vector<TRect>& rects);

 protected:
  PixelSurface(int width, int height) : width_(width), height_(height) {}
  // The first row of pixels as 0x00RRGGBB, after whatever the painter has drawn; the rows
  // follow each other without gaps.
  virtual std::uint32_t* pixels() const = 0;
  // Tells the painter that pixels were written behind its back.
  virtual void written(const TRect&) {}

 private:
  int width_;
  int height_;
};
