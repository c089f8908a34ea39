#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/paint/Coverage.h"

namespace {

// Edges that run to the box's left edge from inside it, at every slope: where rounding puts a
// row's end a hair left of the box, the edge still lands in the box's first cell (the sanitizer
// saw a cell before the first written, in a line's outline during a zoom), and a shape between
// such an edge and the box's right edge covers its rows wholly.
TEST(Coverage, EdgesEndingOnTheBoxsLeftEdgeStayInsideTheBox) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  std::vector<double> scratch;
  for (int i = 0; i < 20000; ++i) {
    // Within the first row, where a cell before the first is outside the scratch, and over many.
    const double height = i % 2 == 0 ? fraction(random) : 1 + 40 * fraction(random), x = 3 * fraction(random);
    const TRect box{0, 0, 8, static_cast<int>(height) + 1};
    Coverage coverage(box, scratch);
    // From (x, 0) down to the left edge, along the bottom to the right edge, and back up.
    const DevicePoint outline[] = {{x, 0}, {0, height}, {8, height}, {8, 0}};
    coverage.addOutline(outline);
    bool inside = true;
    coverage.forEachRun([&](int, int first, int last, double covered) {
      inside = inside && first >= 0 && last <= 8 && covered <= 1 + 1e-9;
    });
    ASSERT_TRUE(inside) << "from " << x << " over " << height;
  }
}

}  // namespace
