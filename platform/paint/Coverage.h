#pragma once

#include <span>
#include <vector>

#include "platform/base/Geometry.h"

// A point in device pixels, between pixel edges as much as on them.
struct DevicePoint {
  double x = 0;
  double y = 0;
};

// Closed outlines that together make one shape.
using Outlines = std::vector<std::vector<DevicePoint>>;

// How much of every device pixel of a box lies inside closed outlines, by exact area, the way
// font rasterisers fill glyphs: each edge adds the signed area it sweeps to the cells it crosses,
// and a running sum along the row gives the covered share of each pixel. Outlines may reach
// beyond the box; what lies left of it still counts for the rows it crosses. Outlines that run
// the other way cut holes (a ring is a circle with a reversed one inside).
class Coverage {
 public:
  explicit Coverage(const TRect& box);

  const TRect& box() const { return box_; }
  // A closed outline through the points.
  void addOutline(std::span<const DevicePoint> points);

  // Calls f(x, y, coverage) for every pixel of the box that the outlines cover at all, row by
  // row; coverage is above 0 and at most 1.
  template <class F>
  void forEachCovered(F&& f) const {
    const int width = box_.Width();
    for (int row = 0; row < box_.Height(); ++row) {
      const double* cells = &cells_[static_cast<size_t>(row) * (width + 2)];
      double sum = 0;
      for (int x = 0; x < width; ++x) {
        sum += cells[x];
        const double covered = sum < 0 ? -sum : sum;
        if (covered > 1e-9) f(box_.Left + x, box_.Top + row, covered > 1 ? 1.0 : covered);
      }
    }
  }

 private:
  // An edge in box coordinates, cut to the box's rows and columns first.
  void addEdge(DevicePoint from, DevicePoint to);
  // An edge within the box's columns.
  void accumulate(DevicePoint from, DevicePoint to);
  void accumulateRow(int row, double x, double xNext, double signedHeight);

  TRect box_;
  // Width + 2 cells a row: an edge at the right edge spills into the two beyond.
  std::vector<double> cells_;
};
