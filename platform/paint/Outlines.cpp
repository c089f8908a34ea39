#include "platform/paint/Outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kTolerance = 0.005;

// Corners on a whole circle of the radius, so that each chord strays less than the tolerance.
int cornersOnCircle(double radius) {
  if (radius <= kTolerance) return 8;
  const double step = 2 * std::acos(1 - kTolerance / radius);
  return std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi / step)));
}

// The radius at which a regular polygon of n corners encloses the area of a circle of radius r.
double equalAreaRadius(double r, int n) {
  const double angle = 2 * std::numbers::pi / n;
  return r * std::sqrt(angle / std::sin(angle));
}

DevicePoint around(DevicePoint centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

}  // namespace

std::vector<DevicePoint> CircleOutline(DevicePoint centre, double radius, bool reversed) {
  const int n = cornersOnCircle(radius);
  const double r = equalAreaRadius(radius, n);
  std::vector<DevicePoint> points;
  points.reserve(n);
  for (int i = 0; i < n; ++i) points.push_back(around(centre, r, (reversed ? -2 : 2) * std::numbers::pi * i / n));
  return points;
}

std::vector<DevicePoint> CapsuleOutline(DevicePoint from, DevicePoint to, double radius) {
  // One order for both directions, so that a line drawn back covers the very same shares.
  if (std::make_pair(to.x, to.y) < std::make_pair(from.x, from.y)) std::swap(from, to);
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return CircleOutline(from, radius);
  // The normal's direction, and half a circle's corners round each end.
  const double normal = std::atan2(dx / length, -dy / length);
  const int half = (cornersOnCircle(radius) + 1) / 2;
  const double r = equalAreaRadius(radius, 2 * half);
  std::vector<DevicePoint> points;
  points.reserve(2 * half + 2);
  // Along one side, round the far end, back along the other side and round the near end; the
  // sides keep the exact width, the ends' inner corners their circle's area.
  for (const auto& [centre, start] : {std::pair{to, normal}, std::pair{from, normal - std::numbers::pi}}) {
    points.push_back(around(centre, radius, start));
    for (int i = 1; i < half; ++i) points.push_back(around(centre, r, start - std::numbers::pi * i / half));
    points.push_back(around(centre, radius, start - std::numbers::pi));
  }
  return points;
}
