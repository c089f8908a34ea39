#include "platform/paint/Coverage.h"

#include <algorithm>
#include <cmath>
#include <utility>

Coverage::Coverage(const TRect& box, std::vector<double>& scratch) : box_(box) {
  if (box.IsEmpty()) return;
  const size_t count = static_cast<size_t>(box.Width() + 2) * box.Height();
  if (scratch.size() < count) scratch.resize(count, 0.0);
  cells_ = std::span<double>(scratch.data(), count);
  first_.assign(box.Height(), box.Width() + 1);
  last_.assign(box.Height(), -1);
}

void Coverage::addOutline(std::span<const DevicePoint> points) {
  if (box_.IsEmpty() || points.size() < 3) return;
  for (size_t i = 0; i < points.size(); ++i) {
    const DevicePoint& a = points[i];
    const DevicePoint& b = points[(i + 1) % points.size()];
    addEdge({a.x - box_.Left, a.y - box_.Top}, {b.x - box_.Left, b.y - box_.Top});
  }
}

namespace {

DevicePoint at(DevicePoint a, DevicePoint b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

void Coverage::addEdge(DevicePoint from, DevicePoint to) {
  // Rows above or below the box do not matter: cut the edge to them.
  const double height = box_.Height();
  if (from.y == to.y || std::max(from.y, to.y) <= 0 || std::min(from.y, to.y) >= height) return;
  const auto cutY = [&](double y) { return at(from, to, (y - from.y) / (to.y - from.y)); };
  const DevicePoint a = from.y < 0 ? cutY(0) : from.y > height ? cutY(height) : from;
  const DevicePoint b = to.y < 0 ? cutY(0) : to.y > height ? cutY(height) : to;
  // Columns right of the box only add to cells beyond it: those pieces go. Left of it, an edge
  // still turns the winding of every pixel to its right: it counts as standing on the left edge.
  const double width = box_.Width();
  // Where the edge crosses the box's left and right edge, in order along it.
  double cuts[4] = {0, 0, 0, 1};
  int count = 1;
  if (a.x != b.x)
    for (const double x : {0.0, width}) {
      const double t = (x - a.x) / (b.x - a.x);
      if (t > 0 && t < 1) cuts[count++] = t;
    }
  if (count == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
  cuts[count++] = 1;
  for (int i = 0; i + 1 < count; ++i) {
    const DevicePoint p = at(a, b, cuts[i]), q = at(a, b, cuts[i + 1]);
    const double middle = (p.x + q.x) / 2;
    if (middle >= width) continue;
    if (middle < 0)
      accumulate({0, p.y}, {0, q.y});
    else
      accumulate({std::clamp(p.x, 0.0, width), p.y}, {std::clamp(q.x, 0.0, width), q.y});
  }
}

void Coverage::accumulate(DevicePoint from, DevicePoint to) {
  if (from.y == to.y) return;
  double direction = 1;
  if (from.y > to.y) {
    std::swap(from, to);
    direction = -1;
  }
  const double dxdy = (to.x - from.x) / (to.y - from.y);
  const int first = std::max(0, static_cast<int>(std::floor(from.y)));
  const int last = std::min(box_.Height() - 1, static_cast<int>(std::ceil(to.y)) - 1);
  for (int row = first; row <= last; ++row) {
    const double top = std::max<double>(row, from.y);
    const double bottom = std::min<double>(row + 1, to.y);
    if (bottom <= top) continue;
    // The edge lies within the box's columns already; rounding must not take it a hair outside,
    // where the cells are another row's or none.
    const double width = box_.Width();
    const double x = std::clamp(from.x + dxdy * (top - from.y), 0.0, width);
    const double xNext = std::clamp(from.x + dxdy * (bottom - from.y), 0.0, width);
    accumulateRow(row, x, xNext, (bottom - top) * direction);
  }
}

// The area that the piece of the edge within one row leaves to its right, spread over the cells
// it crosses, so that a running sum along the row yields each pixel's covered share.
void Coverage::accumulateRow(int row, double x, double xNext, double d) {
  double* cells = &cells_[static_cast<size_t>(row) * (box_.Width() + 2)];
  const double x0 = std::min(x, xNext), x1 = std::max(x, xNext);
  const double x0floor = std::floor(x0);
  const int x0i = static_cast<int>(x0floor);
  const double x1ceil = std::ceil(x1);
  const int x1i = static_cast<int>(x1ceil);
  first_[row] = std::min(first_[row], x0i);
  last_[row] = std::max(last_[row], std::max(x1i, x0i + 1));
  if (x1i <= x0i + 1) {
    const double middle = 0.5 * (x + xNext) - x0floor;
    cells[x0i] += d - d * middle;
    cells[x0i + 1] += d * middle;
    return;
  }
  const double s = 1.0 / (x1 - x0);
  const double x0f = x0 - x0floor;
  const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
  const double x1f = x1 - x1ceil + 1;
  const double am = 0.5 * s * x1f * x1f;
  cells[x0i] += d * a0;
  if (x1i == x0i + 2) {
    cells[x0i + 1] += d * (1 - a0 - am);
  } else {
    const double a1 = s * (1.5 - x0f);
    cells[x0i + 1] += d * (a1 - a0);
    for (int xi = x0i + 2; xi < x1i - 1; ++xi) cells[xi] += d * s;
    const double a2 = a1 + (x1i - x0i - 3) * s;
    cells[x1i - 1] += d * (1 - a2 - am);
  }
  cells[x1i] += d * am;
}
