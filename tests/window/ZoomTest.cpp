#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/Model.h"
#include "platform/base/Scaling.h"
#include "support/CircuitProbes.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"

namespace {

// The main window on a screen large enough for the whole picture at scale 2.
class Zoom : public OffscreenTest {
 protected:
  void start(ScaleRequest scale, int screenWidth = 1600, int screenHeight = 1000) {
    backend().screenWidth = screenWidth;
    backend().screenHeight = screenHeight;
    app().Scale = scale;
    form = StartProgram(app());
  }

  void ctrl(Key key) {
    post({.type = Event::KeyDown, .key = key, .ctrl = true});
    postAndSettle({.type = Event::KeyUp, .key = key, .ctrl = true});
  }

  // The client's pixels at the current scale.
  std::vector<TColor> screen() {
    std::vector<TColor> pixels;
    for (int y = 0; y < window().deviceHeight(); ++y)
      for (int x = 0; x < window().deviceWidth(); ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }

  // The device pixel that lies in the middle of a logical one.
  TColor at(TPoint logical) {
    const double s = form->Scale();
    return pixel(static_cast<int>((logical.X + 0.5) * s), static_cast<int>((logical.Y + 0.5) * s));
  }

  void click(TPoint at) { OffscreenTest::click(at.X, at.Y); }

  TForm1* form = nullptr;
};

// Smoothing touches edges only: wherever a logical pixel and all its neighbours have one colour
// at scale 1, the device pixels within it have that colour at every other scale.
TEST_F(Zoom, AtEveryScaleTheInsidesOfShapesKeepTheirColourAndOnlyEdgesBlend) {
  start({1, false});
  const TRect area = form->PictureArea();
  for (int i = 0; i < 4; ++i) {
    // Through all four position pairs: 01, 11, 10, 00.
    if (i % 2 == 1) click(probe::kRightSwitch);
    if (i % 2 == 0 && i > 0) click(probe::kLeftSwitch);
    std::vector<TColor> atOne;
    for (int y = 0; y < area.Bottom; ++y)
      for (int x = 0; x < area.Right; ++x) atOne.push_back(pixel(x, y));
    const auto one = [&](int x, int y) { return atOne[static_cast<size_t>(y) * area.Right + x]; };
    for (const Key zoom : {Key::Plus, Key::Plus, Key::Plus, Key::Plus, Key::Plus}) {
      ctrl(zoom);
      const double s = form->Scale();
      int blended = 0;
      for (int y = 1; y < area.Bottom - 1; ++y)
        for (int x = 1; x < area.Right - 1; ++x) {
          const TColor c = one(x, y);
          bool plain = true;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) plain = plain && one(x + dx, y + dy) == c;
          if (!plain) {
            ++blended;
            continue;
          }
          for (int dy = DeviceEdge(y, s); dy < DeviceEdge(y + 1, s); ++dy)
            for (int dx = DeviceEdge(x, s); dx < DeviceEdge(x + 1, s); ++dx)
              ASSERT_EQ(pixel(dx, dy), c) << "logical (" << x << ", " << y << ") at scale " << s << ", positions "
                                          << TheModel().Stellung_l() << TheModel().Stellung_r();
        }
      EXPECT_GT(blended, 0);
    }
    ctrl(Key::Zero);
    ASSERT_EQ(form->Scale(), 1);
  }
}

TEST_F(Zoom, ZoomKeysStepAsABrowserDoesWithinOneToFourAndCtrlZeroGoesBackToTheStart) {
  start({2, true}, 3200, 2000);
  ASSERT_EQ(form->Scale(), 2);
  const auto startScreen = screen();
  for (const double step : {2.5, 3.0, 4.0, 4.0}) {
    ctrl(Key::Plus);
    EXPECT_EQ(form->Scale(), step);
  }
  ctrl(Key::Zero);
  EXPECT_EQ(form->Scale(), 2);
  EXPECT_EQ(screen(), startScreen);
  for (const double step : {1.75, 1.5, 1.25, 1.0, 1.0}) {
    ctrl(Key::Minus);
    EXPECT_EQ(form->Scale(), step);
  }
  // Keys without Ctrl do not zoom.
  post({.type = Event::KeyDown, .key = Key::Plus});
  postAndSettle({.type = Event::KeyUp, .key = Key::Plus});
  EXPECT_EQ(form->Scale(), 1);
}

// Events arrive in logical pixels, each device pixel in the logical pixel whose edges enclose it:
// a press on the device pixels of a box's first or last logical pixel hits the box, one device
// pixel further out does not, and the picture answers where it is shown.
TEST_F(Zoom, ClicksHitTheSwitchesAtTheBoxEdgesAtEveryScale) {
  start({1, false}, 2400, 1500);
  for (const double s : {1.5, 2.5}) {
    form->SetScale(s);
    const auto logicalOf = [&](int device) { return LogicalPixel(device, s); };
    for (const int outside : {DeviceEdge(100, s) - 1, DeviceEdge(160, s)}) click({logicalOf(outside), 330});
    for (const int outside : {DeviceEdge(300, s) - 1, DeviceEdge(360, s)}) click({130, logicalOf(outside)});
    EXPECT_EQ(TheModel().Stellung_l(), 0) << s;
    for (const int inside : {DeviceEdge(100, s), DeviceEdge(101, s) - 1, DeviceEdge(159, s), DeviceEdge(160, s) - 1}) {
      click({logicalOf(inside), 330});
      EXPECT_EQ(TheModel().Stellung_l(), 1) << "device column " << inside << " at scale " << s;
      EXPECT_EQ(at(probe::kLampFill), clYellow);
      click({130, logicalOf(DeviceEdge(360, s) - 1)});
      EXPECT_EQ(TheModel().Stellung_l(), 0);
      EXPECT_EQ(at(probe::kLampFill), clSilver);
    }
  }
}

// Along the middle of the wire, from the loop's corner into the left switch's common terminal,
// every device pixel is the wire's: no gap at any scale.
TEST_F(Zoom, TheLoopMeetsTheLeftSwitchWithoutAGapAtEveryScale) {
  start({1, false}, 4000, 2400);
  for (const double s : {1.25, 1.5, 1.684, 2.5, 4.0}) {
    form->SetScale(s);
    for (const bool lit : {false, true}) {
      if (lit != (TheModel().Stellung_l() == TheModel().Stellung_r())) click(probe::kLeftSwitch);
      const TColor wire = lit ? clRed : clBlack;
      // The wire lies between logical rows 328 and 332; rows wholly within a pixel of its edges.
      for (int y = static_cast<int>(std::ceil(328.5 * s)); y < static_cast<int>(331.5 * s); ++y)
        for (int x = static_cast<int>(std::ceil(78 * s)); x < static_cast<int>(110 * s); ++x)
          ASSERT_EQ(pixel(x, y), wire) << "device pixel (" << x << ", " << y << ") at scale " << s;
    }
  }
}

TEST_F(Zoom, MaximizedWindowKeepsItsSizeAndTheScrollBarsFollow) {
  start({1, false}, 1024, 720);
  EXPECT_FALSE(form->HorzScrollBar.Visible());
  // 1024 x 720 at 1.25 still holds the 760 x 432 of the layout; at 1.5 it does not.
  ctrl(Key::Plus);
  EXPECT_FALSE(form->HorzScrollBar.Visible());
  ctrl(Key::Plus);
  EXPECT_EQ(window().state(), wsMaximized);
  EXPECT_EQ(window().deviceWidth(), 1024);
  EXPECT_EQ(window().clientWidth(), 683);
  EXPECT_TRUE(form->HorzScrollBar.Visible());
  EXPECT_FALSE(form->VertScrollBar.Visible());
  ctrl(Key::Plus);
  ctrl(Key::Plus);
  EXPECT_EQ(form->Scale(), 2);
  EXPECT_TRUE(form->VertScrollBar.Visible());
  ctrl(Key::Zero);
  EXPECT_FALSE(form->HorzScrollBar.Visible());
  EXPECT_FALSE(form->VertScrollBar.Visible());

  window().restore();
  app().ProcessMessages();
  const int height = window().clientHeight();
  ctrl(Key::Plus);
  EXPECT_EQ(window().state(), wsNormal);
  // A restored window keeps its logical size as far as the 1024 x 720 screen allows.
  EXPECT_EQ(window().clientHeight(), height);
  EXPECT_EQ(window().deviceHeight(), DeviceEdge(height, 1.25));
}

TEST_F(Zoom, ARestoredWindowGrowsOnlyAsFarAsTheScreenAndGetsItsSizeBack) {
  start({1, false}, 1280, 800);
  window().restore();
  app().ProcessMessages();
  ASSERT_EQ(window().deviceWidth(), 536);
  for (const double scale : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0}) {
    ctrl(Key::Plus);
    ASSERT_EQ(form->Scale(), scale);
    EXPECT_EQ(window().deviceWidth(), std::min(DeviceEdge(536, scale), 1280)) << "scale " << scale;
    EXPECT_EQ(window().deviceHeight(), std::min(DeviceEdge(348, scale), 800)) << "scale " << scale;
  }
  // Scroll bars show what the screen has no room for.
  EXPECT_TRUE(form->HorzScrollBar.Visible());
  ctrl(Key::Minus);
  EXPECT_EQ(window().deviceWidth(), 1280);
  ctrl(Key::Zero);
  EXPECT_EQ(window().deviceWidth(), 536);
  EXPECT_EQ(window().deviceHeight(), 348);
  // A size the user gives the window by hand is the one it keeps from then on.
  window().resize(600, 400);
  app().ProcessMessages();
  ctrl(Key::Plus);
  EXPECT_EQ(window().deviceWidth(), 750);
  EXPECT_EQ(window().deviceHeight(), 500);
}

TEST_F(Zoom, ADesktopScaleIsLoweredToFitTheScreen) {
  start({3, false}, 1920, 1050);
  // The window with its frame, 768 x 459, fits the height 1050 at 1050 / 459.
  EXPECT_DOUBLE_EQ(form->Scale(), 1050.0 / 459);
}

}  // namespace
