#pragma once

#include <cmath>

#include "platform/base/Geometry.h"

// The device pixels of a client area that a logical rectangle of it reaches into, the pixels
// that its far edges cover in part included (smoothed shapes reach into them), within the
// client area's device size: what a window keeps pixels for.
inline TRect DevicePictureArea(const TRect& logical, double scale, TPoint deviceClient) {
  const auto floorOf = [&](int v) { return static_cast<int>(std::floor(v * scale)); };
  const auto ceilOf = [&](int v) { return static_cast<int>(std::ceil(v * scale)); };
  return Intersect({floorOf(logical.Left), floorOf(logical.Top), ceilOf(logical.Right), ceilOf(logical.Bottom)},
                   {0, 0, deviceClient.X, deviceClient.Y});
}
