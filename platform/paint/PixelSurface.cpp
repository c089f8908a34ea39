/*
 * Reads single pixels and copies rectangles between surfaces through the pixels() of the derived
 * class, which brings the memory up to date first where a target needs it.
 */
#include "platform/paint/PixelSurface.h"

#include <algorithm>

TColor PixelSurface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  const std::uint32_t xrgb = pixels()[y * width_ + x];
  return RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF);
}

void PixelSurface::copyFrom(const PixelSurface& other, const std::vector<TRect>& rects) {
  // Both images share one row width in the offsets below, so surfaces of different sizes copy
  // nothing.
  if (width_ != other.width_ || height_ != other.height_) return;
  const std::uint32_t* from = other.pixels();
  std::uint32_t* to = pixels();
  for (const TRect& r : rects) {
    const TRect c = Intersect(r, {0, 0, width_, height_});
    for (int y = c.Top; y < c.Bottom; ++y)
      std::copy(from + y * width_ + c.Left, from + y * width_ + c.Right, to + y * width_ + c.Left);
    // Reported after the copy, and clipped, so the target hears only of pixels inside the image.
    if (!c.IsEmpty()) written(c);
  }
}
