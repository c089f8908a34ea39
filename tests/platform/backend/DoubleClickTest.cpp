#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/DoubleClick.h"

namespace {

struct Press {
  double time;
  long x, y;
  int button;
  bool second;
};

// Each series starts after a long pause; its presses follow one another.
TEST(DoubleClick, SecondPressOfAPairByTimeDistanceAndButton) {
  const std::vector<std::vector<Press>> series{
      {{0, 10, 10, 0, false}, {500, 14, 6, 0, true}},    // at the limits of time and distance
      {{0, 10, 10, 0, false}, {501, 10, 10, 0, false}},  // too late
      {{0, 10, 10, 0, false}, {100, 15, 10, 0, false}},  // too far across
      {{0, 10, 10, 0, false}, {100, 10, 5, 0, false}},   // too far up
      {{0, 10, 10, 0, false}, {100, 10, 10, 2, false}},  // another button
      // A third quick press starts a new pair, which the fourth completes.
      {{0, 10, 10, 0, false}, {100, 10, 10, 0, true}, {200, 10, 10, 0, false}, {300, 10, 10, 0, true}},
  };
  double start = 0;
  DoubleClick doubleClick;
  for (const auto& presses : series) {
    start += 10000;
    for (std::size_t i = 0; i < presses.size(); ++i) {
      const Press& p = presses[i];
      EXPECT_EQ(doubleClick.press(start + p.time, p.x, p.y, p.button), p.second)
          << "press " << i << " at " << p.time << " ms, (" << p.x << ", " << p.y << "), button " << p.button;
    }
  }
}

}  // namespace
