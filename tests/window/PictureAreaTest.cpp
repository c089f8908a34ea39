// The window keeps pixels for what the program draws, not for its empty rest, which shows the
// window's colour: on a 4K screen as on a small one, at every scale, after every resize, scroll,
// presentation and zoom.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Scaling.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"

namespace {

constexpr TPoint kContent{760, 432};

class PictureArea : public OffscreenTest, public ::testing::WithParamInterface<double> {
 protected:
  PictureArea() {
    backend().screenWidth = 3840;
    backend().screenHeight = 2160;
    app().Scale = {GetParam(), true};
    form = StartProgram(app());
  }

  // The screen's pixels within the device rectangle.
  std::vector<TColor> pixels(const TRect& r) {
    std::vector<TColor> seen;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) seen.push_back(pixel(x, y));
    return seen;
  }

  // How many pixels of the client area outside the picture area show anything but the colour.
  int strayOutside() {
    const TRect area = window().pictureArea();
    int stray = 0;
    for (int y = 0; y < window().deviceHeight(); ++y)
      for (int x = 0; x < window().deviceWidth(); ++x) stray += !area.Contains(x, y) && pixel(x, y) != clBtnFace;
    return stray;
  }

  void resize(int width, int height) {
    window().resize(width, height);
    app().ProcessMessages();
  }

  TForm1* form;
};

INSTANTIATE_TEST_SUITE_P(Scales, PictureArea, ::testing::Values(1.0, 1.5));

TEST_P(PictureArea, KeepsPixelsForThePictureAloneAndShowsTheWindowsColourAround) {
  const double s = GetParam();
  const TRect content{0, 0, DeviceEdge(kContent.X, s), DeviceEdge(kContent.Y, s)};
  // A maximized window on a 4K screen keeps the picture's pixels, not the screen's.
  const TRect area = window().pictureArea();
  EXPECT_LE(area.Width(), content.Width() + DeviceEdge(8, s));
  EXPECT_LE(area.Height(), content.Height() + DeviceEdge(8, s));
  EXPECT_EQ(Intersect(area, content), content);
  EXPECT_EQ(strayOutside(), 0);
  const std::vector<TColor> picture = pixels(content);

  // Sizes larger and smaller than the picture, a restored window's and a maximized one's; where
  // the window is smaller, the scroll bars stand at its edges and the pixels cover all of it.
  const TPoint sizes[] = {{2500, 1500},
                          {content.Right + 1, content.Bottom + 1},
                          {DeviceEdge(700, s), 2000},
                          {DeviceEdge(500, s), DeviceEdge(300, s)},
                          {3840, 2160}};
  for (const TPoint size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.X << " x " << size.Y << " at scale " << s);
    resize(size.X, size.Y);
    EXPECT_EQ(strayOutside(), 0);
    const bool whole = size.X >= content.Right && size.Y >= content.Bottom;
    if (whole) {
      EXPECT_EQ(pixels(content), picture);
    } else {
      EXPECT_EQ(window().pictureArea(), (TRect{0, 0, size.X, size.Y}));
    }
  }
}

// Scrolled and back, presented and back: the window shows what it showed before.
TEST_P(PictureArea, ScrollingAndPresentingLeaveNothingBehind) {
  const double s = GetParam();
  window().restore();
  window().resize(DeviceEdge(500, s), DeviceEdge(300, s));
  app().ProcessMessages();
  const std::vector<TColor> before = pixels({0, 0, window().deviceWidth(), window().deviceHeight()});
  for (const int wheel : {-3, 3}) postAndSettle({.type = Event::MouseWheel, .x = 100, .y = 100, .wheelY = wheel});
  EXPECT_EQ(pixels({0, 0, window().deviceWidth(), window().deviceHeight()}), before);
  window().resize(2600, 1600);
  app().ProcessMessages();
  const std::vector<TColor> large = pixels({0, 0, 2600, 1600});
  for (int i = 0; i < 2; ++i) {
    post({.type = Event::KeyDown, .key = Key::F11});
    postAndSettle({.type = Event::KeyUp, .key = Key::F11});
    EXPECT_EQ(strayOutside(), 0) << (i == 0 ? "presenting" : "back");
  }
  EXPECT_EQ(pixels({0, 0, 2600, 1600}), large);
}

}  // namespace
