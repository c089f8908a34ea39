// The three-place circuit in the real window: key 3 chooses it, and clicks on its three switches
// take it through all eight settings, one flip at a time.
#include <gtest/gtest.h>

#include "e2e/ProgramE2E.h"

namespace {

using namespace std::chrono_literals;

// The middle switch's box, and where its two levers cross while it is crossed: silver while it
// passes the wires straight through.
constexpr TPoint kMiddleSwitch{280, 330};
constexpr TPoint kMiddleCrossing{280, 330};

struct Setting {
  bool leftUp, middleCrossed, rightUp;
  // Each changeover switch picks a wire and the middle one swaps them or not: the lamp lights
  // when the wire the left lever picks reaches the right lever's.
  bool lit() const { return (leftUp != middleCrossed) == rightUp; }
};

TEST_F(ProgramE2E, ThreePlacesThroughAllEightSettingsByClicks) {
  window->Key("3");
  ASSERT_TRUE(WaitUntil([&] { return window->Title() == "Simulation einer Kreuzschaltung"; }, 3s)) << window->Title();
  const auto seen = [&] {
    return Setting{devicePixel(probe::kLeftLeverUp) != clSilver, devicePixel(kMiddleCrossing) != clSilver,
                   devicePixel(probe::kRightLeverUp) != clSilver};
  };
  const auto lampLit = [&] { return devicePixel(probe::kLampFill) == clYellow; };
  Setting now{false, false, true};
  ASSERT_TRUE(WaitUntil(
      [&] {
        const Setting s = seen();
        return !s.leftUp && !s.middleCrossed && s.rightUp;
      },
      3s));
  EXPECT_FALSE(lampLit());
  // A Gray code: every setting once, each a single flip from the one before.
  const TPoint flips[] = {kMiddleSwitch, probe::kLeftSwitch, kMiddleSwitch, probe::kRightSwitch,
                          kMiddleSwitch, probe::kLeftSwitch, kMiddleSwitch};
  for (const TPoint at : flips) {
    const TPoint d = middle(at, scale);
    window->Click(d.X, d.Y);
    if (at == probe::kLeftSwitch) now.leftUp = !now.leftUp;
    if (at == kMiddleSwitch) now.middleCrossed = !now.middleCrossed;
    if (at == probe::kRightSwitch) now.rightUp = !now.rightUp;
    const std::string where =
        std::to_string(now.leftUp) + std::to_string(now.middleCrossed) + std::to_string(now.rightUp);
    EXPECT_TRUE(WaitUntil(
        [&] {
          const Setting s = seen();
          return s.leftUp == now.leftUp && s.middleCrossed == now.middleCrossed && s.rightUp == now.rightUp;
        },
        3s))
        << where;
    EXPECT_EQ(lampLit(), now.lit()) << where;
  }
}

}  // namespace
