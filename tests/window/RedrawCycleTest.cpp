/*
 * Drives the two switches by clicks and checks the model's positions against the pixels drawn for
 * them. The tests begin with left at 0 and right at 1; equal positions light the lamp, unequal
 * ones leave it dark.
 */
#include <gtest/gtest.h>

#include "support/ProgramTest.h"

namespace {

class RedrawCycle : public ProgramTest {};

TEST_F(RedrawCycle, StartsWithLeftDownRightUpAndTheLampDark) {
  EXPECT_EQ(TheModel().Stellung_l(), 0);
  EXPECT_EQ(TheModel().Stellung_r(), 1);
  EXPECT_EQ(pixel(probe::kLampFill), clSilver);
  EXPECT_EQ(pixel(130, 340), clBlack);
  EXPECT_EQ(pixel(probe::kRightLeverUp), clBlack);
}

TEST_F(RedrawCycle, ClicksFlipOneSwitchEach) {
  struct Case {
    const char* clicks;
    int left, right;
  };
  for (const Case c : {Case{"l", 1, 1}, Case{"r", 0, 0}, Case{"lr", 1, 0}, Case{"rl", 1, 0}, Case{"ll", 0, 1}}) {
    // Puts the switches back to left 0, right 1 before each case, since the expected pairs count
    // from there: "lr" gives 1, 0.
    form->zeichneClick(nullptr);
    for (const char* k = c.clicks; *k != 0; ++k) *k == 'l' ? clickLeft() : clickRight();
    EXPECT_EQ(TheModel().Stellung_l(), c.left) << c.clicks;
    EXPECT_EQ(TheModel().Stellung_r(), c.right) << c.clicks;
  }
}

TEST_F(RedrawCycle, TwoClicksOnOneSwitchGiveBackTheSamePicture) {
  for (int from : {0, 1}) {
    switchTo(from, 0);
    const auto before = screenshot();
    clickLeft();
    // Without this, clicks that did nothing would pass the comparisons below.
    EXPECT_NE(screenshot(), before);
    clickLeft();
    EXPECT_EQ(screenshot(), before) << "from left " << from;
    clickRight();
    clickRight();
    EXPECT_EQ(screenshot(), before) << "from left " << from;
  }
}

TEST_F(RedrawCycle, ClickDrawsAtOnceWithoutARepaint) {
  int painted = 0;
  struct Counter : TObject {
    int* n;
    TForm1* form;
    void Paint(TObject* s) {
      // Counts, then hands on to the form's own painting, so that a repaint would still draw.
      ++*n;
      form->FormPaint(s);
    }
  } counter;
  counter.n = &painted;
  counter.form = form;
  form->OnPaint = TNotifyEvent(&counter, &Counter::Paint);
  clickLeft();
  EXPECT_EQ(painted, 0);
  EXPECT_EQ(pixel(probe::kLampFill), clYellow);
}

TEST_F(RedrawCycle, RepaintKeepsThePositionsTheUserSet) {
  // Differs from the starting 0, 1, so a repaint that reset the switches would show.
  switchTo(0, 0);
  const auto lit = screenshot();
  window().expose();
  app().ProcessMessages();
  EXPECT_EQ(TheModel().Stellung_l(), 0);
  EXPECT_EQ(TheModel().Stellung_r(), 0);
  EXPECT_EQ(screenshot(), lit);

  // Restored to the stored size and maximized again: still lit, the next click goes on from there.
  window().resize(536, 348);
  app().ProcessMessages();
  window().resize(1024, 720);
  app().ProcessMessages();
  EXPECT_EQ(screenshot(), lit);
  clickLeft();
  EXPECT_EQ(TheModel().Stellung_l(), 1);
  // Tells the kept positions from the starting ones: 0, 0 becomes 1, 0 and dark, whereas 0, 1
  // would become 1, 1 and lit.
  EXPECT_EQ(pixel(probe::kLampFill), clSilver);
}

}  // namespace
