// The fault finding in the real window, as a pupil works it: started with a broken traveller
// (--fehlersuche NAME), both switches flipped by clicks, switched off and the continuity tester
// across the traveller, X and a click on the traveller, K; the window shows to the pixel what
// the off-screen window shows after the same, whose verdict the window's tests read:
// "Gefunden!".
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "e2e/OffscreenReference.h"
#include "e2e/ProgramE2E.h"
#include "platform/controls/ControlFaces.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kFault = "unterbrochen-S1.1-S2.1";

class FaultFindingE2E : public ProgramE2E {
 protected:
  ProgramOptions startOptions() const override { return {.arguments = {"--fehlersuche", kFault}}; }

  void clickOn(TPoint logical) {
    const TPoint at = middle(logical, scale);
    window->Click(at.X, at.Y);
  }
  static std::string clickEvent(TPoint logical) {
    return "click:" + std::to_string(logical.X) + "," + std::to_string(logical.Y);
  }
};

TEST_F(FaultFindingE2E, ClicksFindTheBrokenTraveller) {
  ASSERT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
  // Both levers up: the intact circuit would light, the broken traveller keeps it dark.
  clickOn(probe::kLeftSwitch);
  EXPECT_TRUE(shows({.leftUp = true, .rightUp = true, .lit = false}));
  clickOn(probe::kRightSwitch);
  EXPECT_TRUE(shows({.leftUp = true, .rightUp = false, .lit = false}));
  // Switched off, the continuity tester across the traveller shows the break, which the lamp
  // alone does not prove.
  constexpr TPoint kTraveller{280, 310}, kLeftEnd{150, 310}, kRightEnd{410, 310};
  window->Key("e");
  window->Key("g");
  clickOn(kLeftEnd);
  clickOn(kRightEnd);
  window->Key("x");
  clickOn(kTraveller);
  window->Key("k");
  Picture shown = window->Grab();
  const std::string events = clickEvent(probe::kLeftSwitch) + " " + clickEvent(probe::kRightSwitch) + " e g " +
                             clickEvent(kLeftEnd) + " " + clickEvent(kRightEnd) + " x " + clickEvent(kTraveller) + " k";
  const Picture reference =
      OffscreenWindowPicture(shown.width, shown.height, scale, {"--fault", kFault, "--events", events});
  ASSERT_FALSE(reference.pixels.empty());
  EXPECT_TRUE(WaitUntil([&] { return (shown = window->Grab()).pixels == reference.pixels; }, 3s));
  EXPECT_EQ(devicePixel(kTraveller), clFocusRing) << "the traveller marked";
}

}  // namespace
