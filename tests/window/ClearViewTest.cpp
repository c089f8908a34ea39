#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "circuit/ClearView.h"
#include "support/Contrast.h"
#include "support/ProgramTest.h"

namespace {

class ClearView : public ProgramTest {
 protected:
  void letter(char c) {
    post({.type = Event::KeyDown, .key = Key::Letter, .letter = c});
    postAndSettle({.type = Event::KeyUp, .key = Key::Letter, .letter = c});
  }
  // How many pixels of the column at x, from y0 to y1, a protanope sees as dark.
  int darkRun(int x, int y0, int y1) {
    int dark = 0;
    for (int y = y0; y < y1; ++y) dark += Luminance(Protanopia(pixel(x, y))) < 0.1;
    return dark;
  }
  // The pixels of a rectangle that differ from the window's background.
  int inked(const TRect& r) {
    int count = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) count += pixel(x, y) != clBtnFace;
    return count;
  }
};

// The wire over the top, 4 px wide at y 48 to 51; in the clear view a live one is 8 wide, with an
// arrow in the middle of its stretch from the lamp to the cell, pointing to the cell: its wing
// reaches 9 px from the wire only at its back.
constexpr TPoint kBesideTopWire{200, 53};
constexpr TPoint kArrowWing{281, 58};

TEST_F(ClearView, ThePathIsWideDarkAndPointedInAllFourPositionsAndEverythingIsNamed) {
  letter('d');
  ASSERT_TRUE(form->ClearViewShown());
  for (const auto& [left, right] : {std::pair{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
    switchTo(left, right);
    const bool lit = left == right;
    EXPECT_EQ(pixel(kBesideTopWire), lit ? kClearViewLive : clSilver) << left << right;
    EXPECT_EQ(pixel(kArrowWing), lit ? kClearViewLive : clSilver) << left << right;
    EXPECT_EQ(pixel(probe::kLampFill), lit ? clYellow : clSilver) << left << right;
  }
  // S1 and S2 above the switches, E1 beside the lamp, G1, + and – at the cell, L, 1 and 2 at the
  // changeover switches, and the legend.
  for (const TRect box :
       {TRect{121, 270, 140, 285}, TRect{421, 270, 440, 285}, TRect{123, 142, 142, 156}, TRect{413, 147, 432, 161},
        TRect{160, 291, 168, 304}, TRect{103, 340, 112, 353}, TRect{354, 72, 430, 86}, TRect{354, 96, 420, 110}})
    EXPECT_GT(inked(box), 8) << box.Left << ", " << box.Top;
  letter('d');
  EXPECT_EQ(pixel(kBesideTopWire), clSilver) << "the clear view taken away";
  EXPECT_EQ(inked({354, 72, 430, 86}), 0) << "the legend taken away";
}

// With the voltage view on, the path shows by its width and arrows in white, in no colour that the
// voltage view gives a meaning: the wire over the top, at minus, stays black with white beside it.
TEST_F(ClearView, UnderTheVoltageViewThePathTakesNoneOfItsColours) {
  letter('d');
  letter('u');
  switchTo(1, 1);
  EXPECT_EQ(pixel(kBesideTopWire), kClearViewOverVoltage);
  EXPECT_EQ(pixel({200, 50}), clBlack) << "the wire at minus, in the voltage view's black";
  EXPECT_EQ(pixel(kArrowWing), kClearViewOverVoltage);
  for (int y = 0; y < 369; ++y)
    for (int x = 0; x < 553; ++x) ASSERT_NE(pixel(x, y), kClearViewLive) << x << ", " << y;
}

// Red-blind pupils see the picture's red path almost as dark as the black wires, and as wide; in
// the clear view the path is twice as wide as a dark wire.
TEST_F(ClearView, UnderProtanopiaThePathDiffersFromTheDarkWiresByWidth) {
  switchTo(1, 1);
  const int plainLit = darkRun(200, 40, 62);
  switchTo(0, 1);
  const int plainDark = darkRun(200, 40, 62);
  EXPECT_EQ(plainLit, plainDark) << "without the clear view only the colour tells";
  letter('d');
  const int clearDark = darkRun(200, 40, 62);
  switchTo(1, 1);
  const int clearLit = darkRun(200, 40, 62);
  EXPECT_EQ(clearDark, 4);
  EXPECT_GE(clearLit, 2 * clearDark);
}

// WCAG 1.4.11: the path and the texts at least 3:1 against the background, where the picture's
// own red has 2.2:1.
TEST_F(ClearView, ThePathAndTheTextsReachThreeToOne) {
  EXPECT_LT(Contrast(clRed, clBtnFace), 3);
  EXPECT_GE(Contrast(kClearViewLive, clBtnFace), 3);
  EXPECT_GE(Contrast(clBlack, clBtnFace), 3);
  letter('d');
  switchTo(1, 1);
  EXPECT_GE(Contrast(pixel(kBesideTopWire), pixel(200, 70)), 3) << "as the screen shows it";
}

// While a prediction waits, the clear view shows nothing of the current: no path, and the
// legend says that the current is covered instead of telling where it flows or not.
TEST_F(ClearView, ACoveredRoundShowsNoPathAndClaimsNothingOfTheCurrent) {
  letter('d');
  const TRect noCurrentRow{296, 94, 450, 112};
  ASSERT_GT(inked(noCurrentRow), 8) << "the legend's row for no current";
  letter('p');
  ASSERT_TRUE(form->Predicting());
  int path = 0;
  for (int y = 0; y < 369; ++y)
    for (int x = 0; x < 553; ++x) path += pixel(x, y) == kClearViewLive;
  EXPECT_EQ(path, 0) << "nothing has the path's colour, not even a legend's sample";
  EXPECT_EQ(inked(noCurrentRow), 0) << "no claim that a wire carries no current";
  EXPECT_GT(inked({300, 72, 400, 86}), 8) << "the legend says that the current is covered";
  letter('p');
  EXPECT_FALSE(form->Predicting());
  EXPECT_GT(inked(noCurrentRow), 8);
}

// Lit and dark differ without colour: a lit lamp has rays in the clear view, and its outline
// stands out from both fills.
TEST_F(ClearView, ALitLampHasRaysAndItsOutlineReachesThreeToOneAgainstBothFills) {
  letter('d');
  // Up and left of the lamp's outline, where its ray at 150 degrees runs.
  const TRect upperLeftRay{22, 115, 37, 129};
  switchTo(0, 1);
  EXPECT_EQ(inked(upperLeftRay), 0);
  switchTo(1, 1);
  EXPECT_GT(inked(upperLeftRay), 10);
  const TColor outline = pixel(probe::kLampOutline);
  EXPECT_GE(Contrast(outline, clYellow), 3);
  EXPECT_GE(Contrast(outline, clSilver), 3);
}

}  // namespace
