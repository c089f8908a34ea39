#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/paint/RasterPainter.h"

// An image of 32-bit pixels in memory with the target's painter on it at a scale: the pixels of
// the off-screen back-end's windows. It may hold a part of a larger picture, from the device
// pixel origin on (ImageRaster.h); coordinates are the picture's device pixels unless said.
class PixelSurface {
 public:
  // One definition per target, beside its painter.
  static std::unique_ptr<PixelSurface> Create(int width, int height, double scale, TPoint origin = {});
  virtual ~PixelSurface() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  // The picture's device pixels that the surface holds.
  TRect area() const { return {origin_.X, origin_.Y, origin_.X + width_, origin_.Y + height_}; }
  virtual RasterPainter& painter() = 0;

  // What a pixel of the picture shows; -1 outside the surface's part.
  TColor pixel(int x, int y) const;
  // The surface's own row of pixels from its first, as 0x00RRGGBB, after whatever the painter
  // has drawn.
  const std::uint32_t* row(int y) const { return pixels() + static_cast<long>(y) * width_; }
  // Copies the rectangles, as far as both surfaces hold them.
  void copyFrom(const PixelSurface& other, const std::vector<TRect>& rects);
  // Fills the rectangle, as far as the surface holds it, with the colour.
  void fill(const TRect& rect, TColor colour);

 protected:
  PixelSurface(int width, int height, TPoint origin) : width_(width), height_(height), origin_(origin) {}
  // The first row of pixels as 0x00RRGGBB, after whatever the painter has drawn; the rows
  // follow each other without gaps.
  virtual std::uint32_t* pixels() const = 0;
  // Tells the painter that pixels were written behind its back.
  virtual void written(const TRect&) {}

 private:
  std::uint32_t* at(int x, int y) const {
    return pixels() + static_cast<long>(y - origin_.Y) * width_ + (x - origin_.X);
  }

  int width_;
  int height_;
  TPoint origin_;
};
