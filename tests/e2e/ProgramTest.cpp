// The real program in a real X server with a window manager, used as a person would.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <thread>

#include "e2e/ProgramE2E.h"

using namespace std::chrono_literals;

namespace {

TEST_F(ProgramE2E, StartsMaximizedAndTitledWithTheStartingPicture) {
  EXPECT_EQ(window->Title(), kTitle);
  EXPECT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
  EXPECT_TRUE(shows(kStart));
  const Picture p = window->Grab();
  EXPECT_EQ(p.at(probe::kLampFill.X, probe::kLampFill.Y), clSilver) << "lamp";
  EXPECT_EQ(p.at(277, 310), clBlack) << "upper traveller wire";
  EXPECT_EQ(p.at(277, 350), clBlack) << "lower traveller wire";
  EXPECT_EQ(p.at(297, 50), clBlack) << "supply loop";
  EXPECT_EQ(p.at(130, 340), clBlack) << "left lever down";
  EXPECT_EQ(p.at(430, 320), clBlack) << "right lever up";
}

TEST_F(ProgramE2E, ClicksFlipASwitchOnlyInsideItsBox) {
  struct Step {
    int x, y;
    SeenCircuit after;
  };
  const Step steps[] = {
      {160, 300, kStart},                // just right of the left box
      {100, 300, {true, true, true}},    // its top-left corner: the upper wire is live
      {460, 359, {true, true, true}},    // just right of the right box
      {459, 359, {true, false, false}},  // its bottom-right corner
      {400, 300, {true, true, true}},    // the right box's top-left corner
      {159, 359, kStart},                // the left box's bottom-right corner
  };
  for (const Step& s : steps) {
    window->Click(s.x, s.y);
    EXPECT_TRUE(shows(s.after)) << "after a click at (" << s.x << ", " << s.y << ")";
  }
}

TEST_F(ProgramE2E, OnlyACompleteLeftClickInsideFlipsAndADoubleClickFlipsOnce) {
  window->Drag(probe::kRightSwitch.X, probe::kRightSwitch.Y, 600, 330);
  window->Drag(600, 200, probe::kRightSwitch.X, probe::kRightSwitch.Y);
  window->Click(probe::kRightSwitch.X, probe::kRightSwitch.Y, 3);
  window->Click(probe::kRightSwitch.X, probe::kRightSwitch.Y, 2);
  EXPECT_TRUE(shows(kStart));
  window->DoubleClick(probe::kLeftSwitch.X, probe::kLeftSwitch.Y);
  EXPECT_TRUE(shows({true, true, true}));
  // The drawing happened at once: no second flip arrives later.
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(shows({true, true, true}));
}

TEST_F(ProgramE2E, RestoringKeepsThePositionsAndScrollingBringsTheControlsIntoView) {
  const Picture maximized = window->Grab();
  const Picture ende = maximized.crop(624, 144, 75, 25);
  const Picture credit = maximized.crop(624, 416, 60, 13);
  const Picture instruction = maximized.crop(64, 408, 120, 20);

  window->Click(probe::kRightSwitch.X, probe::kRightSwitch.Y);
  const SeenCircuit lowerLive{false, false, true};
  ASSERT_TRUE(shows(lowerLive));

  window->Restore();
  // The wheel turns where the window stands once the window manager has placed it.
  ASSERT_TRUE(window->SettlesAtSize(536, 348, 3s)) << "restored: " << window->Whereabouts();
  EXPECT_TRUE(shows(lowerLive));
  Picture restored = window->Grab();
  // Both scroll bars, their tracks showing beyond the thumbs, with the square between them.
  EXPECT_EQ(restored.at(527, 300), clScrollBar) << "vertical bar";
  EXPECT_EQ(restored.at(480, 342), clScrollBar) << "horizontal bar";
  EXPECT_EQ(restored.at(530, 342), clBtnFace) << "corner";
  EXPECT_FALSE(restored.contains(ende));

  window->Wheel(200, 150, 5, 30);
  EXPECT_TRUE(WaitUntil([&] { return window->Grab().contains(instruction); }, 3s))
      << "instruction line; " << window->Whereabouts();
  window->Wheel(200, 150, 5, 30, true);
  EXPECT_TRUE(WaitUntil([&] { return window->Grab().contains(ende); }, 3s)) << "button; " << window->Whereabouts();
  EXPECT_TRUE(window->Grab().contains(credit)) << "credit line";

  window->Maximize();
  ASSERT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
  EXPECT_TRUE(shows(lowerLive));
  window->Click(probe::kLeftSwitch.X, probe::kLeftSwitch.Y);
  EXPECT_TRUE(shows({true, false, false}));
}

enum class Ending { EndeButton, Space, Enter, AltF4, WindowManagerClose, Terminate, Interrupt };

std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  static const char* const names[] = {"EndeButton",         "Space",   "Enter", "AltF4",
                                      "WindowManagerClose", "SIGTERM", "SIGINT"};
  return names[static_cast<int>(info.param)];
}

class ProgramEnds : public ProgramE2E, public ::testing::WithParamInterface<Ending> {};

TEST_P(ProgramEnds, AtOnceWithExitCodeZero) {
  // Escape, and clicks on the switches, leave the focus on the button and the program running.
  window->Key("Escape");
  window->Click(probe::kLeftSwitch.X, probe::kLeftSwitch.Y);
  EXPECT_FALSE(program->WaitForExit(300ms).has_value());
  switch (GetParam()) {
    case Ending::EndeButton: window->Click(660, 156, 1, false); break;
    case Ending::Space: window->Key("space"); break;
    case Ending::Enter: window->Key("Return"); break;
    case Ending::AltF4: window->Key("alt+F4"); break;
    case Ending::WindowManagerClose: window->CloseByWindowManager(); break;
    case Ending::Terminate: kill(program->pid(), SIGTERM); break;
    case Ending::Interrupt: kill(program->pid(), SIGINT); break;
  }
  const auto code = program->WaitForExit(5s);
  ASSERT_TRUE(code.has_value()) << "still running";
  EXPECT_EQ(*code, 0) << program->ErrorOutput();
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramEnds,
                         ::testing::Values(Ending::EndeButton, Ending::Space, Ending::Enter, Ending::AltF4,
                                           Ending::WindowManagerClose, Ending::Terminate, Ending::Interrupt),
                         EndingName);

TEST(ProgramWithoutDisplay, SaysSoAndFails) {
  ProgramProcess program(WECHSELSCHALTER_PATH, {.unset = {"DISPLAY", "WAYLAND_DISPLAY"}});
  const auto code = program.WaitForExit(10s);
  ASSERT_TRUE(code.has_value()) << "waits forever without a display";
  EXPECT_NE(*code, 0);
  EXPECT_NE(program.ErrorOutput().find("Keine grafische Anzeige"), std::string::npos) << program.ErrorOutput();
}

// Where no session bus runs, asking for one would start a bus daemon that outlives the program.
TEST(ProgramWithoutSessionBus, LeavesNoHelperProcessBehind) {
  const auto helpers = [] { return Shell("pgrep -c -x 'dbus-launch|dbus-daemon' || true"); };
  ASSERT_FALSE(Shell("command -v dbus-launch").empty()) << "dbus-launch is needed to show the fault";
  const std::string before = helpers();
  {
    ProgramProcess program(WECHSELSCHALTER_PATH, {.unset = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}});
    auto window = DesktopWindow::Find(kTitle, 10s);
    ASSERT_TRUE(window.has_value()) << program.ErrorOutput();
    window->Key("Return");
    ASSERT_EQ(program.WaitForExit(5s), 0) << program.ErrorOutput();
  }
  EXPECT_EQ(helpers(), before);
}

}  // namespace
