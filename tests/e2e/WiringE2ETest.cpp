// The wiring board in the real window, as a pupil wires it: V, the two-way circuit's five wires
// drawn by the mouse from terminal to terminal, or placed by a click on each end, or by the
// keyboard alone; K; the window shows to the pixel what the off-screen window shows after the
// same, and the switches flipped through every setting light the lamp where both rest alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "e2e/OffscreenReference.h"
#include "e2e/ProgramE2E.h"

using namespace std::chrono_literals;

namespace {

class WiringE2E : public ProgramE2E {
 protected:
  // The cell's plus terminal below its fuse to the right switch's common terminal, the left
  // one's to the lamp, the lamp to minus, and the travellers.
  const std::vector<std::pair<TPoint, TPoint>> wires{{{497, 210}, {450, 330}},
                                                     {{110, 330}, {77, 190}},
                                                     {{77, 110}, {497, 150}},
                                                     {{150, 310}, {410, 310}},
                                                     {{150, 350}, {410, 350}}};

  // Maximized by the window manager; on a server without one (WITHOUT_WINDOW_MANAGER=1, as
  // with_x_server.sh takes it) the window covers the 1280 x 800 screen by itself.
  bool fillsTheScreen() const {
    const char* bare = std::getenv("WITHOUT_WINDOW_MANAGER");
    if (bare != nullptr && std::string(bare) == "1") return window->SettlesAtSize(1280, 800, 3s);
    return WaitUntil([&] { return window->Maximized(); }, 3s);
  }

  // Each wire's ends as clicks, as desktop_window_png takes them.
  std::string clicksOnTheEnds() const {
    std::string clicks;
    for (const auto& [from, to] : wires)
      for (const TPoint end : {from, to}) clicks += " click:" + std::to_string(end.X) + "," + std::to_string(end.Y);
    return clicks;
  }

  // The window once it shows what the off-screen window shows after the events.
  void showsAsOffscreenAfter(const std::string& events) {
    Picture shown = window->Grab();
    const Picture reference = OffscreenWindowPicture(shown.width, shown.height, scale, {"--events", events});
    ASSERT_FALSE(reference.pixels.empty());
    if (WaitUntil([&] { return (shown = window->Grab()).pixels == reference.pixels; }, 3s)) return;
    ASSERT_EQ(shown.pixels.size(), reference.pixels.size()) << "the window's size";
    // Where they differ, for the failure's message.
    int count = 0, left = shown.width, top = shown.height, right = -1, bottom = -1;
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x)
        if (shown.at(x, y) != reference.at(x, y)) {
          ++count;
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ADD_FAILURE() << count << " pixels differ from the off-screen window's, within (" << left << ", " << top << ") to ("
                  << right << ", " << bottom << ") at scale " << scale;
  }

  // Every setting by the keys L and R, the lamp read from the screen: lit where both levers
  // rest alike.
  void flipThroughEverySetting() {
    for (const char* key : {"l", "r", "l", "r"}) {
      const SeenCircuit before = circuit();
      window->Key(key);
      SeenCircuit now;
      ASSERT_TRUE(WaitUntil(
          [&] {
            now = circuit();
            return now.leftUp != before.leftUp || now.rightUp != before.rightUp;
          },
          3s))
          << key;
      EXPECT_EQ(now.lit, now.leftUp == now.rightUp) << key << ": " << now;
    }
  }
};

TEST_F(WiringE2E, FiveWiresDrawnByTheMouseMakeTheTwoWayCircuitThatTheCheckCallsRight) {
  ASSERT_TRUE(fillsTheScreen());
  window->Key("v");
  for (const auto& [from, to] : wires) {
    const TPoint a = middle(from, scale), b = middle(to, scale);
    window->Drag(a.X, a.Y, b.X, b.Y);
  }
  window->Key("k r");
  showsAsOffscreenAfter("v" + clicksOnTheEnds() + " k r");
  EXPECT_EQ(circuit(), (SeenCircuit{.leftUp = false, .rightUp = false, .lit = true}));
  flipThroughEverySetting();
}

TEST_F(WiringE2E, AClickOnEachEndPlacesTheWiresAsTapsDo) {
  ASSERT_TRUE(fillsTheScreen());
  window->Key("v");
  for (const auto& [from, to] : wires)
    for (const TPoint end : {from, to}) {
      const TPoint at = middle(end, scale);
      window->Click(at.X, at.Y);
    }
  window->Key("k");
  showsAsOffscreenAfter("v" + clicksOnTheEnds() + " k");
  flipThroughEverySetting();
}

// Tab to the board, then the ring from terminal to terminal in the board's order (G1.-, G1.+,
// E1.1, E1.2, S1.L, S1.1, S1.2, S2.L, S2.1, S2.2), Return at each end of each wire.
TEST_F(WiringE2E, TheKeyboardAloneWiresTheBoard) {
  ASSERT_TRUE(fillsTheScreen());
  const std::string keys =
      "Tab Tab Tab Right Right Return Right Right Right Right Right Right Return Left Left Left Return Left Return "
      "Left Return Left Left Return Right Right Right Right Right Return Right Right Right Return Left Left Return "
      "Right Right Right Return k";
  window->Key("v");
  window->Key(keys);
  showsAsOffscreenAfter("v " + keys);
  flipThroughEverySetting();
}

}  // namespace
