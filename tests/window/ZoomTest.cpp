#include <gtest/gtest.h>

#include <algorithm>

#include "circuit/SwitchPositions.h"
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

  // The device pixels of the picture at the current scale.
  std::vector<TColor> picture() {
    const TRect area = form->PictureArea();
    const int s = form->Scale();
    std::vector<TColor> pixels;
    for (int y = area.Top * s; y < area.Bottom * s; ++y)
      for (int x = area.Left * s; x < area.Right * s; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }

  // The scale-1 picture with every pixel made a square of scale x scale.
  std::vector<TColor> enlarged(const std::vector<TColor>& picture, int scale) {
    const TRect area = form->PictureArea();
    std::vector<TColor> pixels;
    for (int y = 0; y < area.Height() * scale; ++y)
      for (int x = 0; x < area.Width() * scale; ++x) pixels.push_back(picture[(y / scale) * area.Width() + x / scale]);
    return pixels;
  }

  void click(TPoint at) { OffscreenTest::click(at.X, at.Y); }

  TForm1* form = nullptr;
};

TEST_F(Zoom, EachPictureAtScaleTwoIsTheScaleOnePictureDoubled) {
  start({1, false});
  for (int i = 0; i < 4; ++i) {
    // Through all four position pairs: 01, 11, 10, 00.
    if (i % 2 == 1) click(probe::kRightSwitch);
    if (i % 2 == 0 && i > 0) click(probe::kLeftSwitch);
    const auto atOne = picture();
    ctrl(Key::Plus);
    ASSERT_EQ(form->Scale(), 2);
    EXPECT_EQ(picture(), enlarged(atOne, 2)) << Stellung_l << Stellung_r;
    ctrl(Key::Minus);
    ASSERT_EQ(form->Scale(), 1);
    EXPECT_EQ(picture(), atOne);
  }
}

TEST_F(Zoom, ZoomKeysStayWithinOneToFourAndCtrlZeroGoesBackToTheStart) {
  start({2, true}, 3200, 2000);
  ASSERT_EQ(form->Scale(), 2);
  const auto startPicture = picture();
  for (Key k : {Key::Plus, Key::Plus, Key::Plus}) ctrl(k);
  EXPECT_EQ(form->Scale(), 4);
  ctrl(Key::Zero);
  EXPECT_EQ(form->Scale(), 2);
  EXPECT_EQ(picture(), startPicture);
  for (Key k : {Key::Minus, Key::Minus, Key::Minus}) ctrl(k);
  EXPECT_EQ(form->Scale(), 1);
  // Keys without Ctrl do not zoom.
  post({.type = Event::KeyDown, .key = Key::Plus});
  postAndSettle({.type = Event::KeyUp, .key = Key::Plus});
  EXPECT_EQ(form->Scale(), 1);
}

TEST_F(Zoom, ClicksHitTheSwitchesAtEveryScale) {
  start({3, true}, 2400, 1500);
  // Events arrive in logical pixels; the switch boxes' edges hold as at scale 1.
  click({99, 330});
  click({160, 330});
  EXPECT_EQ(Stellung_l, 0);
  click({100, 330});
  EXPECT_EQ(Stellung_l, 1);
  click({459, 359});
  EXPECT_EQ(Stellung_r, 0);
  EXPECT_EQ(pixel(probe::kLampFill.X * 3 + 1, probe::kLampFill.Y * 3 + 2), clSilver);
  click({459, 359});
  EXPECT_EQ(pixel(probe::kLampFill.X * 3 + 1, probe::kLampFill.Y * 3 + 2), clYellow);
}

// At scale 4, as on a projector, every device pixel between the loop and the left switch's
// common terminal is the wire's.
TEST_F(Zoom, TheLoopMeetsTheLeftSwitchAtScaleFour) {
  start({4, true}, 3200, 2000);
  for (const bool lit : {false, true}) {
    if (lit) click(probe::kLeftSwitch);
    const TColor wire = lit ? clRed : clBlack;
    for (int y = 328 * 4; y < 332 * 4; ++y)
      for (int x = 98 * 4; x < 101 * 4; ++x) {
        if (x < 99 * 4 && (y < 329 * 4 || y >= 331 * 4)) continue;
        ASSERT_EQ(pixel(x, y), wire) << "device pixel (" << x << ", " << y << ")";
      }
  }
}

TEST_F(Zoom, MaximizedWindowKeepsItsSizeAndTheScrollBarsFollow) {
  start({1, false}, 1024, 720);
  EXPECT_FALSE(form->HorzScrollBar.Visible());
  ctrl(Key::Plus);
  EXPECT_EQ(window().state(), wsMaximized);
  EXPECT_EQ(window().deviceWidth(), 1024);
  EXPECT_EQ(window().clientWidth(), 512);
  EXPECT_TRUE(form->HorzScrollBar.Visible());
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
  EXPECT_EQ(window().deviceHeight(), 2 * height);
  EXPECT_EQ(window().deviceWidth(), 1024);
}

TEST_F(Zoom, ARestoredWindowGrowsOnlyAsFarAsTheScreenAndGetsItsSizeBack) {
  start({1, false}, 1280, 800);
  window().restore();
  app().ProcessMessages();
  ASSERT_EQ(window().deviceWidth(), 536);
  for (int scale = 2; scale <= 4; ++scale) {
    ctrl(Key::Plus);
    ASSERT_EQ(form->Scale(), scale);
    EXPECT_EQ(window().deviceWidth(), std::min(536 * scale, 1280)) << "scale " << scale;
    EXPECT_EQ(window().deviceHeight(), std::min(348 * scale, 800)) << "scale " << scale;
  }
  // Scroll bars show what the screen has no room for.
  EXPECT_TRUE(form->HorzScrollBar.Visible());
  ctrl(Key::Minus);
  EXPECT_EQ(window().deviceWidth(), 536 * 3 > 1280 ? 1280 : 536 * 3);
  ctrl(Key::Zero);
  EXPECT_EQ(window().deviceWidth(), 536);
  EXPECT_EQ(window().deviceHeight(), 348);
  // A size the user gives the window by hand is the one it keeps from then on.
  window().resize(600, 400);
  app().ProcessMessages();
  ctrl(Key::Plus);
  EXPECT_EQ(window().deviceWidth(), 1200);
  EXPECT_EQ(window().deviceHeight(), 800);
}

TEST_F(Zoom, ADesktopScaleIsLoweredToFitTheScreen) {
  start({3, false}, 1920, 1050);
  EXPECT_EQ(form->Scale(), 2);
}

}  // namespace
