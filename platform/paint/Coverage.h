#pragma once

#include <algorithm>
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
  // The cells live in the scratch, which is left all zero again for the next shape; a shape
  // drawn over a whole window needs no new memory each time.
  Coverage(const TRect& box, std::vector<double>& scratch);

  const TRect& box() const { return box_; }
  // A closed outline through the points.
  void addOutline(std::span<const DevicePoint> points);

  // Calls f(y, first, last, coverage) for every run of pixels of the box in a row that the
  // outlines cover alike and at all, row by row, left to right, up to the box's right edge where
  // the outlines reach beyond it; coverage is above 0 and at most
  // 1. Between the cells that edges reach, a row's coverage stays the same, so that the inside of
  // a large shape comes as one run a row. Leaves the scratch zero.
  template <class F>
  void forEachRun(F&& f) {
    const int width = box_.Width();
    for (int row = 0; row < box_.Height(); ++row) {
      if (first_[row] > last_[row]) continue;
      double* cells = &cells_[static_cast<size_t>(row) * (width + 2)];
      const int end = std::min(last_[row] + 1, width);
      double sum = 0;
      int x = first_[row];
      while (x < end) {
        sum += cells[x];
        int next = x + 1;
        while (next < end && cells[next] == 0) ++next;
        const double covered = sum < 0 ? -sum : sum;
        // Edges right of the box were never added: what is still covered after the last cell an
        // edge reached stays covered to the box's right edge.
        const int stop = next == end && covered > 1e-9 ? width : next;
        if (covered > 1e-9) f(box_.Top + row, box_.Left + x, box_.Left + stop - 1, covered > 1 ? 1.0 : covered);
        x = next;
      }
      std::fill(cells + first_[row], cells + last_[row] + 1, 0.0);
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
  std::span<double> cells_;
  // The first and last cell of each row that an edge reached.
  std::vector<int> first_;
  std::vector<int> last_;
};
