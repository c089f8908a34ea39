// The voltage tester in the real window, as a pupil uses it: S, then clicks on two terminals or
// Tab and Enter; the window shows to the pixel what the off-screen window shows after the same
// keys and clicks, the probes where they touch and the reading beside the picture.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "e2e/OffscreenReference.h"
#include "e2e/ProgramE2E.h"

using namespace std::chrono_literals;

namespace {

// Where the probes touch the changeover switches' common terminals.
constexpr TPoint kLeftCommon{110, 329}, kRightCommon{449, 329};

class TesterE2E : public ProgramE2E {
 protected:
  // Whether the window comes to show what the off-screen window of its size shows after these
  // events; the pixels that differ, when not.
  ::testing::AssertionResult showsAfter(const std::vector<std::string>& options) const {
    Picture shown = window->Grab();
    const Picture reference = OffscreenWindowPicture(shown.width, shown.height, scale, options);
    if (reference.pixels.empty()) return ::testing::AssertionFailure() << "no reference";
    if (WaitUntil([&] { return (shown = window->Grab()).pixels == reference.pixels; }, 3s))
      return ::testing::AssertionSuccess();
    long differing = 0;
    for (size_t i = 0; i < shown.pixels.size() && i < reference.pixels.size(); ++i)
      differing += shown.pixels[i] != reference.pixels[i];
    return ::testing::AssertionFailure() << differing << " pixels differ from the off-screen window";
  }
  void click(TPoint logical) const {
    const TPoint at = middle(logical, scale);
    window->Click(at.X, at.Y);
  }
};

TEST_F(TesterE2E, ReadsBetweenTheTerminalsClickedAndFollowsAFlip) {
  ASSERT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
  window->Key("s");
  click(kLeftCommon);
  click(kRightCommon);
  // With the lamp dark, 4.5 V between the lamp's side and the cell's.
  const std::string clicks = "s click:110,329 click:449,329";
  EXPECT_TRUE(showsAfter({"--events", clicks}));
  // Flipped so the lamp lights: both at plus, 0 V.
  window->Key("r");
  EXPECT_TRUE(showsAfter({"--events", clicks + " r"}));
}

TEST_F(TesterE2E, ReadsBetweenTheTerminalsChosenByTabAndReturn) {
  ASSERT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
  // From "Ende" past the two switches to the cell's plates.
  window->Key("s Tab Tab Tab Return Tab Return");
  EXPECT_TRUE(showsAfter({"--events", "s Tab Tab Tab Return Tab Return"}));
}

}  // namespace
