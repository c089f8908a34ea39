#pragma once

#include <algorithm>

#include "platform/base/Geometry.h"

// Where the painters' aliased strokes lie, shared by every painter so that each target covers
// the same pixels.

// An odd-width stroke is centred on the pixel centre, an even-width one on the pixel corner, so
// that no edge of an axis-aligned stroke falls on a pixel centre and rasterisation is the same
// whichever way the stroke runs.
inline double StrokeOffset(int width) { return width % 2 != 0 ? 0.5 : 0.0; }

// What a stroke of the given width may touch around the shape's own bounds.
inline TRect GrownBy(const TRect& r, int width) {
  const int reach = width / 2 + 1;
  return {r.Left - reach, r.Top - reach, r.Right + reach, r.Bottom + reach};
}

inline TRect LineBounds(TPoint from, TPoint to) {
  return {std::min(from.X, to.X), std::min(from.Y, to.Y), std::max(from.X, to.X) + 1, std::max(from.Y, to.Y) + 1};
}

// The smallest rectangle that holds every corner's pixel.
template <class Points>
TRect PointBounds(const Points& corners) {
  TRect bounds{corners[0].X, corners[0].Y, corners[0].X + 1, corners[0].Y + 1};
  for (const TPoint& p : corners) bounds = Unite(bounds, {p.X, p.Y, p.X + 1, p.Y + 1});
  return bounds;
}
