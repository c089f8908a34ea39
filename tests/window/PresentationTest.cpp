#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/Model.h"
#include "platform/base/Scaling.h"
#include "support/CircuitProbes.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"

namespace {

// F11 on a projector's 1280 x 800: the 760 x 432 of the window's content fit 1.516 times into
// the screen less 5 % on each side, centred.
class Presentation : public OffscreenTest {
 protected:
  Presentation() {
    backend().screenWidth = 1280;
    backend().screenHeight = 800;
    form = StartProgram(app());
  }

  void key(Key k) {
    post({.type = Event::KeyDown, .key = k});
    postAndSettle({.type = Event::KeyUp, .key = k});
  }

  std::vector<TColor> screen() {
    std::vector<TColor> pixels;
    for (int y = 0; y < window().deviceHeight(); y += 3)
      for (int x = 0; x < window().deviceWidth(); x += 3) pixels.push_back(pixel(x, y));
    return pixels;
  }

  // The device pixel in the middle of a logical pixel of the content, wherever it is shown.
  TColor contentPixel(TPoint content) {
    const TPoint at = form->WindowPoint(content);
    const double s = form->Scale();
    return pixel(static_cast<int>((at.X + 0.5) * s), static_cast<int>((at.Y + 0.5) * s));
  }

  TForm1* form;
};

TEST_F(Presentation, F11FillsTheScreenAtTheLargestScaleThatFitsCentredAndComesBack) {
  const auto before = screen();
  ASSERT_EQ(form->Scale(), 1);
  key(Key::F11);
  ASSERT_TRUE(window().fullScreen());
  EXPECT_NEAR(form->Scale(), 1152.0 / 760, 1e-9);
  EXPECT_FALSE(form->HorzScrollBar.Visible());
  EXPECT_FALSE(form->VertScrollBar.Visible());
  // 432 of 528 logical rows and 760 of 844 columns: 48 above the content, 42 beside it.
  EXPECT_EQ(form->WindowPoint({0, 0}), (TPoint{42, 48}));
  EXPECT_EQ(contentPixel(probe::kLampOutline), clBlack);
  EXPECT_EQ(contentPixel(probe::kLampFill), clSilver);
  // The switch boxes lie 300 logical pixels apart, 300 x 1.516 device pixels on the screen.
  EXPECT_NEAR(DeviceEdge(form->WindowPoint({400, 0}).X, form->Scale()) -
                  DeviceEdge(form->WindowPoint({100, 0}).X, form->Scale()),
              300 * 1152.0 / 760, 1);
  // Clicks reach the switches where they are shown.
  const TPoint left = form->WindowPoint(probe::kLeftSwitch);
  click(left.X, left.Y);
  EXPECT_EQ(TheModel().Stellung_l(), 1);
  EXPECT_EQ(contentPixel(probe::kLampFill), clYellow);
  click(left.X, left.Y);
  key(Key::F11);
  EXPECT_FALSE(window().fullScreen());
  EXPECT_EQ(form->Scale(), 1);
  EXPECT_EQ(screen(), before);
}

// The zoom keys leave the fitting scale alone while presenting, so the picture stays whole.
TEST_F(Presentation, ZoomKeysKeepTheFittingScale) {
  key(Key::F11);
  const double fits = form->Scale();
  for (const Key k : {Key::Plus, Key::Minus, Key::Zero}) {
    post({.type = Event::KeyDown, .key = k, .ctrl = true});
    postAndSettle({.type = Event::KeyUp, .key = k, .ctrl = true});
    EXPECT_EQ(form->Scale(), fits);
    EXPECT_EQ(contentPixel(probe::kLampOutline), clBlack);
  }
}

TEST_F(Presentation, EscapeEndsItToo) {
  const auto before = screen();
  key(Key::Escape);
  EXPECT_FALSE(window().fullScreen()) << "Escape does nothing outside";
  key(Key::F11);
  ASSERT_TRUE(window().fullScreen());
  key(Key::Escape);
  EXPECT_FALSE(window().fullScreen());
  EXPECT_EQ(screen(), before);
}

// As a browser's Escape or a window manager's command: presenting ends with full screen, and
// F11 presents again.
TEST_F(Presentation, EndedByTheWindowSystemItEndsAndF11PresentsAgain) {
  const auto before = screen();
  key(Key::F11);
  ASSERT_TRUE(form->Presenting());
  window().endFullScreen();
  app().ProcessMessages();
  EXPECT_FALSE(form->Presenting());
  EXPECT_EQ(form->Scale(), 1);
  EXPECT_EQ(screen(), before);
  key(Key::F11);
  EXPECT_TRUE(window().fullScreen());
  EXPECT_NEAR(form->Scale(), 1152.0 / 760, 1e-9);
}

// The window manager holds the window full screen already: F11 presents at once, and when the
// window manager ends full screen, presenting ends and the zoom keys work again.
TEST_F(Presentation, F11PresentsAWindowThatCoversTheScreenAlready) {
  window().beginFullScreen();
  app().ProcessMessages();
  ASSERT_FALSE(form->Presenting());
  ASSERT_EQ(form->Scale(), 1);
  key(Key::F11);
  EXPECT_TRUE(form->Presenting());
  EXPECT_NEAR(form->Scale(), 1152.0 / 760, 1e-9);
  EXPECT_EQ(contentPixel(probe::kLampOutline), clBlack);
  window().endFullScreen();
  app().ProcessMessages();
  EXPECT_FALSE(form->Presenting());
  EXPECT_EQ(form->Scale(), 1);
  post({.type = Event::KeyDown, .key = Key::Plus, .ctrl = true});
  postAndSettle({.type = Event::KeyUp, .key = Key::Plus, .ctrl = true});
  EXPECT_EQ(form->Scale(), 1.25);
}

TEST_F(Presentation, ARestoredWindowComesBackAsItWasWithItsScale) {
  window().restore();
  app().ProcessMessages();
  post({.type = Event::KeyDown, .key = Key::Plus, .ctrl = true});
  postAndSettle({.type = Event::KeyUp, .key = Key::Plus, .ctrl = true});
  ASSERT_EQ(form->Scale(), 1.25);
  const int width = window().deviceWidth(), height = window().deviceHeight();
  key(Key::F11);
  EXPECT_EQ(window().deviceWidth(), 1280);
  key(Key::F11);
  EXPECT_EQ(form->Scale(), 1.25);
  EXPECT_EQ(window().deviceWidth(), width);
  EXPECT_EQ(window().deviceHeight(), height);
}

// A form that fits its window, as the browser's page does, follows every size the window takes,
// down below scale 1 where the window is small.
TEST(FittingForm, FollowsTheWindowsSizeCentredWithoutScrollBars) {
  auto* backend = new OffscreenBackend;
  TApplication app{std::unique_ptr<Backend>(backend)};
  TForm1* form = nullptr;
  app.CreateForm(form);
  form->FitsWindow = true;
  backend->screenWidth = 1366;
  backend->screenHeight = 700;
  form->Show();
  app.ProcessMessages();
  struct Case {
    int width, height;
    double scale;
  };
  for (const Case c : {Case{1366, 700, 700.0 / 432}, Case{1920, 1080, 2.5}, Case{1170, 2400, 1170.0 / 760},
                       Case{400, 300, 400.0 / 760}}) {
    backend->window()->resize(c.width, c.height);
    app.ProcessMessages();
    EXPECT_NEAR(form->Scale(), c.scale, 1e-9) << c.width << " x " << c.height;
    EXPECT_FALSE(form->HorzScrollBar.Visible());
    EXPECT_FALSE(form->VertScrollBar.Visible());
    // The content's far corner lies within a logical pixel of the window's edge it fills.
    const TPoint corner = form->WindowPoint({760, 432});
    const TPoint device{DeviceEdge(corner.X, c.scale), DeviceEdge(corner.Y, c.scale)};
    EXPECT_TRUE(std::abs(device.X - c.width) <= c.scale + 1 || std::abs(device.Y - c.height) <= c.scale + 1)
        << c.width << " x " << c.height;
  }
}

// On a projector's screen, presenting keeps 5 % of each edge free, where overscan may crop it:
// only the window's colour there, on every side, and the picture within.
class PresentationMargin : public OffscreenTest, public testing::WithParamInterface<TPoint> {
 protected:
  PresentationMargin() {
    backend().screenWidth = GetParam().X;
    backend().screenHeight = GetParam().Y;
    form = StartProgram(app());
  }
  TForm1* form;
};

TEST_P(PresentationMargin, NothingIsDrawnWithinATwentiethOfTheScreensEdges) {
  post({.type = Event::KeyDown, .key = Key::F11});
  postAndSettle({.type = Event::KeyUp, .key = Key::F11});
  ASSERT_TRUE(window().fullScreen());
  const int width = window().deviceWidth(), height = window().deviceHeight();
  ASSERT_EQ(TPoint(width, height), GetParam());
  const int marginX = width / 20, marginY = height / 20;
  int drawn = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool inMargin = x < marginX || x >= width - marginX || y < marginY || y >= height - marginY;
      if (inMargin && pixel(x, y) != clBtnFace) ++drawn;
    }
  EXPECT_EQ(drawn, 0);
  // The picture fills the safe area in one direction, to within a device pixel.
  const TPoint origin = form->WindowPoint({0, 0});
  const double s = form->Scale();
  const int left = DeviceEdge(origin.X, s), top = DeviceEdge(origin.Y, s);
  EXPECT_TRUE(std::abs(left - marginX) <= 1 || std::abs(top - marginY) <= 1) << left << ", " << top;
}

INSTANTIATE_TEST_SUITE_P(Screens, PresentationMargin, testing::Values(TPoint{1280, 800}, TPoint{1920, 1080}));

}  // namespace
