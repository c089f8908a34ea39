/*
 * Reads, copies and saves device pixels through row pointers, whatever painter drew them.
 */
#include "platform/PixelSurface.h"

#include <algorithm>

#include "platform/PngFile.h"

TColor PixelSurface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  const std::uint32_t xrgb = row(y)[x];
  return RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF);
}

void PixelSurface::copyFrom(const PixelSurface& other, const std::vector<TRect>& rects) {
  // Limits each rectangle to the area both surfaces share, so no row is read or written past its
  // end.
  const TRect whole{0, 0, std::min(width_, other.width_), std::min(height_, other.height_)};
  for (const TRect& r : rects) {
    const TRect c = Intersect(r, whole);
    for (int y = c.Top; y < c.Bottom; ++y) std::copy(other.row(y) + c.Left, other.row(y) + c.Right, row(y) + c.Left);
    // The painter hears only of rectangles in which pixels were really copied.
    if (!c.IsEmpty()) written(c);
  }
}

bool PixelSurface::savePng(const std::string& path) const {
  return WritePng(path, width_, height_, [this](int y) { return row(y); });
}
