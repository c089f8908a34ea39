/*
 * Reads, copies and fills a surface's pixels in the picture's coordinates, clipping to the held
 * area first because the address arithmetic checks no bounds.
 */
#include "platform/paint/PixelSurface.h"

#include <algorithm>

#include "platform/paint/ImageRaster.h"

TColor PixelSurface::pixel(int x, int y) const {
  if (!area().Contains(x, y)) return -1;
  const std::uint32_t xrgb = *at(x, y);
  return RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF);
}

void PixelSurface::copyFrom(const PixelSurface& other, const std::vector<TRect>& rects) {
  for (const TRect& r : rects) {
    // Shared picture coordinates line up surfaces of different origins, and what only one holds is
    // dropped.
    const TRect c = Intersect(Intersect(r, area()), other.area());
    if (c.IsEmpty()) continue;
    for (int y = c.Top; y < c.Bottom; ++y) std::copy(other.at(c.Left, y), other.at(c.Right, y), at(c.Left, y));
    written(c);
  }
}

void PixelSurface::fill(const TRect& rect, TColor colour) {
  const TRect c = Intersect(rect, area());
  if (c.IsEmpty()) return;
  for (int y = c.Top; y < c.Bottom; ++y) std::fill(at(c.Left, y), at(c.Right, y), ImageRaster::Pixel(colour));
  written(c);
}
