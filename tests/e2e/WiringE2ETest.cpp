// The wiring board in the real window, as a pupil wires it: V, five wires drawn by the mouse
// from terminal to terminal, K, a flip; the window shows to the pixel what the off-screen window
// shows after the same wires placed by taps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "e2e/OffscreenReference.h"
#include "e2e/ProgramE2E.h"

using namespace std::chrono_literals;

namespace {

class WiringE2E : public ProgramE2E {};

TEST_F(WiringE2E, FiveWiresDrawnByTheMouseMakeTheTwoWayCircuitThatTheCheckCallsRight) {
  ASSERT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
  window->Key("v");
  // The cell's plus plate to the right switch's common terminal, the left one's to the lamp,
  // the lamp to minus, and the travellers.
  const std::vector<std::pair<TPoint, TPoint>> wires{{{497, 160}, {450, 330}},
                                                     {{110, 330}, {77, 190}},
                                                     {{77, 110}, {497, 150}},
                                                     {{150, 310}, {410, 310}},
                                                     {{150, 350}, {410, 350}}};
  std::string taps = "v";
  for (const auto& [from, to] : wires) {
    const TPoint a = middle(from, scale), b = middle(to, scale);
    window->Drag(a.X, a.Y, b.X, b.Y);
    taps += " click:" + std::to_string(from.X) + "," + std::to_string(from.Y) + " click:" + std::to_string(to.X) + "," +
            std::to_string(to.Y);
  }
  window->Key("k r");
  Picture shown = window->Grab();
  const Picture reference = OffscreenWindowPicture(shown.width, shown.height, scale, {"--events", taps + " k r"});
  ASSERT_FALSE(reference.pixels.empty());
  EXPECT_TRUE(WaitUntil([&] { return (shown = window->Grab()).pixels == reference.pixels; }, 3s));
  EXPECT_EQ(circuit(), (SeenCircuit{.leftUp = false, .rightUp = false, .lit = true}));
}

}  // namespace
