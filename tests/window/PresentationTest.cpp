#include <gtest/gtest.h>

#include <vector>

#include "circuit/SwitchPositions.h"
#include "support/CircuitProbes.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"

namespace {

// F11 on a 1600 x 1000 screen: the 760 x 432 of the window's content fit twice, centred.
class Presentation : public OffscreenTest {
 protected:
  Presentation() {
    backend().screenWidth = 1600;
    backend().screenHeight = 1000;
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

  TForm1* form;
};

TEST_F(Presentation, F11FillsTheScreenAtTheLargestScaleThatFitsCentredAndComesBack) {
  const auto before = screen();
  ASSERT_EQ(form->Scale(), 1);
  key(Key::F11);
  ASSERT_TRUE(window().fullScreen());
  EXPECT_EQ(form->Scale(), 2);
  EXPECT_FALSE(form->HorzScrollBar.Visible());
  EXPECT_FALSE(form->VertScrollBar.Visible());
  // The content's 760 x 432 in a client area of 800 x 500: 20 and 34 logical pixels of margin.
  const TPoint outline = probe::kLampOutline;
  EXPECT_EQ(pixel((outline.X + 20) * 2, (outline.Y + 34) * 2), clBlack);
  EXPECT_EQ(pixel(outline.X * 2, outline.Y * 2), clBtnFace);
  // Clicks reach the switches where they are shown.
  click(probe::kLeftSwitch.X + 20, probe::kLeftSwitch.Y + 34);
  EXPECT_EQ(Stellung_l, 1);
  click(probe::kLeftSwitch.X + 20, probe::kLeftSwitch.Y + 34);
  key(Key::F11);
  EXPECT_FALSE(window().fullScreen());
  EXPECT_EQ(form->Scale(), 1);
  EXPECT_EQ(screen(), before);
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

TEST_F(Presentation, ARestoredWindowComesBackAsItWasWithItsScale) {
  window().restore();
  app().ProcessMessages();
  post({.type = Event::KeyDown, .key = Key::Plus, .ctrl = true});
  postAndSettle({.type = Event::KeyUp, .key = Key::Plus, .ctrl = true});
  ASSERT_EQ(form->Scale(), 2);
  const int width = window().deviceWidth(), height = window().deviceHeight();
  key(Key::F11);
  EXPECT_EQ(window().deviceWidth(), 1600);
  key(Key::F11);
  EXPECT_EQ(form->Scale(), 2);
  EXPECT_EQ(window().deviceWidth(), width);
  EXPECT_EQ(window().deviceHeight(), height);
}

}  // namespace
