// The aliased shapes: a logical pixel is the shape's when its centre lies inside, and then all
// of its device pixels are.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/paint/ImageRaster.h"

namespace {

struct Interval {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void unite(double a, double b) {
    low = std::min(low, a);
    high = std::max(high, b);
  }
};

// Where the row at height y crosses the open disc of radius r around (cx, cy).
void discOnRow(double cx, double cy, double r, double y, Interval& out) {
  const double dy = y - cy;
  if (std::abs(dy) >= r) return;
  const double h = std::sqrt(r * r - dy * dy);
  out.unite(cx - h, cx + h);
}

}  // namespace

void ImageRaster::span(int y, double a, double b, std::uint32_t rgb) {
  const int first = std::max(logicalClip_.Left, static_cast<int>(std::floor(a - 0.5)) + 1);
  const int last = std::min(logicalClip_.Right - 1, static_cast<int>(std::ceil(b - 0.5)) - 1);
  if (first > last) return;
  const int top = std::max(deviceClip_.Top, y * whole_);
  const int bottom = std::min(deviceClip_.Bottom, (y + 1) * whole_);
  for (int r = top; r < bottom; ++r) deviceSpan(r, first * whole_, (last + 1) * whole_ - 1, rgb);
}

void ImageRaster::aliasedCapsule(double x0, double y0, double x1, double y1, double r, std::uint32_t rgb) {
  const int top = std::max(logicalClip_.Top, static_cast<int>(std::floor(std::min(y0, y1) - r)));
  const int bottom = std::min(logicalClip_.Bottom, static_cast<int>(std::ceil(std::max(y0, y1) + r)) + 1);
  const double dx = x1 - x0, dy = y1 - y0;
  const double length = std::hypot(dx, dy);
  for (int y = top; y < bottom; ++y) {
    const double cy = y + 0.5;
    Interval row;
    discOnRow(x0, y0, r, cy, row);
    discOnRow(x1, y1, r, cy, row);
    if (length > 0) {
      // Between the ends: projection onto the segment within it, distance from its line below r.
      Interval slab{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
      auto within = [&slab](double a, double b, double lowValue, double highValue) {
        // a * x + b lies strictly between lowValue and highValue.
        if (a == 0) {
          if (!(lowValue < b && b < highValue)) slab = {};
          return;
        }
        double from = (lowValue - b) / a, to = (highValue - b) / a;
        if (from > to) std::swap(from, to);
        slab.low = std::max(slab.low, from);
        slab.high = std::min(slab.high, to);
      };
      const double ry = cy - y0;
      within(-dy, dx * ry + dy * x0, -r * length, r * length);
      within(dx, dy * ry - dx * x0, -1e-9, length * length + 1e-9);
      if (slab.low < slab.high) row.unite(slab.low, slab.high);
    }
    if (row.low < row.high) span(y, row.low, row.high, rgb);
  }
}

void ImageRaster::aliasedRing(double cx, double cy, double inner, double outer, std::uint32_t rgb) {
  const int top = std::max(logicalClip_.Top, static_cast<int>(std::floor(cy - outer)));
  const int bottom = std::min(logicalClip_.Bottom, static_cast<int>(std::ceil(cy + outer)) + 1);
  for (int y = top; y < bottom; ++y) {
    const double py = y + 0.5;
    Interval outside, hole;
    discOnRow(cx, cy, outer, py, outside);
    if (!(outside.low < outside.high)) continue;
    if (inner > 0) {
      const double dy = py - cy;
      if (std::abs(dy) <= inner) {
        const double h = std::sqrt(inner * inner - dy * dy);
        hole.unite(cx - h, cx + h);
      }
    }
    if (hole.low <= hole.high) {
      span(y, outside.low, hole.low, rgb);
      span(y, hole.high, outside.high, rgb);
    } else {
      span(y, outside.low, outside.high, rgb);
    }
  }
}

namespace {

// Device coordinates in 1/256ths of a pixel.
constexpr long kSubpixel = 256;

long floorDiv(long a, long b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// Where an edge crosses a row, and which way it runs.
struct Crossing {
  long column;
  int direction;
  bool operator<(const Crossing& other) const { return column < other.column; }
};

}  // namespace

void ImageRaster::aliasedPolygon(std::span<const TPoint> corners, std::uint32_t rgb) {
  std::vector<std::pair<long, long>> points;
  long top = std::numeric_limits<long>::max(), bottom = std::numeric_limits<long>::min();
  for (const TPoint& p : corners) {
    const TPoint d = devicePoint(p);
    points.emplace_back(d.X * kSubpixel, d.Y * kSubpixel);
    top = std::min(top, floorDiv(points.back().second, kSubpixel));
    bottom = std::max(bottom, floorDiv(points.back().second, kSubpixel));
  }
  std::vector<Crossing> crossings;
  for (long y = std::max<long>(top, deviceClip_.Top); y < std::min<long>(bottom, deviceClip_.Bottom); ++y) {
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      auto [x0, y0] = points[i];
      auto [x1, y1] = points[(i + 1) % points.size()];
      if (y0 == y1) continue;
      const int direction = y0 < y1 ? 1 : -1;
      if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
      }
      // A row belongs to an edge from the row its top lies in to the row before its bottom.
      if (y < floorDiv(y0, kSubpixel) || y >= floorDiv(y1, kSubpixel)) continue;
      // Sampled just above the row's middle, rounded down; a pixel counts from just right of
      // its centre.
      const long x = x0 + floorDiv((y * kSubpixel + kSubpixel / 2 - 1 - y0) * (x1 - x0), y1 - y0);
      crossings.push_back({floorDiv(x + kSubpixel / 2 - 1, kSubpixel), direction});
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].direction;
      if (winding != 0)
        deviceSpan(static_cast<int>(y), static_cast<int>(crossings[i].column),
                   static_cast<int>(crossings[i + 1].column) - 1, rgb);
    }
  }
}
