#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/DoubleClick.h"
#include "platform/backend/x11/X11Clock.h"

namespace {

struct Press {
  unsigned long serverTime;
  bool second;
};

// The server's clock wraps at 2^32 ms. Each series starts a program anew; its presses are at
// one place and follow one another.
TEST(ServerClock, DoubleClicksAreTimedAcrossTheWrap) {
  constexpr unsigned long kWrap = 1ul << 32;
  const std::vector<std::vector<Press>> series{
      // 150 ms apart across the wrap: a pair.
      {{kWrap - 100, false}, {50, true}, {20000, false}},
      // 10 s apart across the wrap: none, until a quick second press.
      {{kWrap - 5000, false}, {5000, false}, {5400, true}},
  };
  for (const auto& presses : series) {
    ServerClock clock;
    DoubleClick doubleClick;
    for (const Press& press : presses)
      EXPECT_EQ(doubleClick.press(static_cast<double>(clock.milliseconds(press.serverTime)), 10, 10, 1), press.second)
          << "press at server time " << press.serverTime;
  }
}

}  // namespace
