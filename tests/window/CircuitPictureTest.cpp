/*
 * Clicks the switches into given positions and checks what the window then holds, in two
 * parameterised suites. The first compares single pixels of the lamp, wires, levers and contacts
 * with colours computed from a small model of the lighting rule. The second reads the pens and
 * brushes that drawing leaves on the canvases of the switches and the wiring. Both reach their
 * positions through switchTo, so they exercise click handling as well as painting.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramTest.h"

namespace {

struct Positions {
  int left, right;
};

// What the lighting rule says of a pair of positions.
struct Expected {
  // The lamp is lit when both levers agree, and their common position picks the live traveller:
  // {1, 1} gives lit and upperLive, {0, 0} lit and lowerLive, {0, 1} none of the three.
  explicit Expected(Positions p)
      : lit(p.left == p.right), upperLive(lit && p.left == 1), lowerLive(lit && p.left == 0), p(p) {}
  // Members are initialised in the order declared here, so lit must stay ahead of the two that are
  // computed from it.
  bool lit, upperLive, lowerLive;
  Positions p;

  TColor live(bool on) const { return on ? clRed : clBlack; }
  // A lever's place shows the lever when it rests there, else the silver of the erase stroke.
  TColor leverAt(bool upper, int position) const { return (position == 1) == upper ? live(lit) : clSilver; }
};

class CircuitPicture : public ProgramTest, public ::testing::WithParamInterface<Positions> {};

// Points are client coordinates of the window.
TEST_P(CircuitPicture, ColoursFollowTheLightingRule) {
  const Positions p = GetParam();
  // A failed assertion inside switchTo ends only that helper; the pixel checks below still run.
  switchTo(p.left, p.right);
  // Saved before the checks, so a failing run has its picture too; positions 1 and 0 give
  // circuit_10.png.
  window().saveScreen(artifactPath("circuit_" + std::to_string(p.left) + std::to_string(p.right) + ".png"));
  const Expected e(p);
  struct Point {
    const char* what;
    int x, y;
    TColor colour;
  };
  // For {1, 0} the lamp is dark: the left lever up is black, its place down silver, and the right
  // lever the reverse. For {0, 0} both levers are red in the lower place.
  const Point points[] = {
      {"lamp fill", 77, 130, e.lit ? clYellow : clSilver},
      {"lamp outline", 37, 150, clBlack},
      {"lamp cross", 77, 150, clBlack},
      {"loop left", 77, 250, e.live(e.lit)},
      {"loop top", 297, 50, e.live(e.lit)},
      {"loop right", 497, 250, e.live(e.lit)},
      {"loop into right switch", 470, 330, e.live(e.lit)},
      // The loop meets the left switch's common terminal with no gap between them.
      {"loop meets left switch, top", 99, 328, e.live(e.lit)},
      {"loop meets left switch, bottom", 99, 331, e.live(e.lit)},
      {"source thick bar", 482, 152, e.live(e.lit)},
      {"source thin bar", 462, 160, e.live(e.lit)},
      {"upper traveller wire", 277, 310, e.live(e.upperLive)},
      {"lower traveller wire", 277, 350, e.live(e.lowerLive)},
      {"left lever up", 130, 320, e.leverAt(true, p.left)},
      {"left lever down", 130, 340, e.leverAt(false, p.left)},
      {"right lever up", 430, 320, e.leverAt(true, p.right)},
      {"right lever down", 430, 340, e.leverAt(false, p.right)},
      {"left upper contact", 155, 304, e.live(e.upperLive)},
      {"left lower contact", 155, 356, e.live(e.lowerLive)},
      {"left common terminal", 110, 322, e.live(e.lit)},
      {"right upper contact", 405, 304, e.live(e.upperLive)},
      {"right lower contact", 405, 356, e.live(e.lowerLive)},
      {"right common terminal", 450, 322, e.live(e.lit)},
      {"bare background", 300, 200, clBtnFace},
  };
  for (const Point& pt : points) EXPECT_EQ(pixel(pt.x, pt.y), pt.colour) << pt.what;
}

INSTANTIATE_TEST_SUITE_P(AllPositions, CircuitPicture,
                         ::testing::Values(Positions{0, 1}, Positions{1, 1}, Positions{0, 0}, Positions{1, 0}),
                         [](const auto& info) {
                           // GoogleTest needs unique names of letters, digits and underscores,
                           // hence left0right1 without separators.
                           return "left" + std::to_string(info.param.left) + "right" + std::to_string(info.param.right);
                         });

// The switch colours don't simply follow the lamp: {1, 1} and {0, 0} both light it, yet expect
// black and red. The wiring's brush does follow it, yellow when lit and silver when dark.
struct CanvasState {
  Positions p;
  TColor switchPen, switchBrush, wiresBrush;
};

class CanvasLeftBehind : public ProgramTest, public ::testing::WithParamInterface<CanvasState> {};

TEST_P(CanvasLeftBehind, AfterAFullRedraw) {
  const CanvasState s = GetParam();
  switchTo(s.p.left, s.p.right);
  // Both boxes must end with the same pen and brush, whichever of them was clicked last.
  for (TPaintBox* box : {form->Schalter_l, form->Schalter_r}) {
    EXPECT_EQ(box->Canvas()->Pen.Color, s.switchPen);
    EXPECT_EQ(box->Canvas()->Pen.Width, 4);
    EXPECT_EQ(box->Canvas()->Brush.Color, s.switchBrush);
  }
  EXPECT_EQ(form->PB1->Canvas()->Pen.Color, clBlack);
  EXPECT_EQ(form->PB1->Canvas()->Pen.Width, 4);
  EXPECT_EQ(form->PB1->Canvas()->Brush.Color, s.wiresBrush);
}

INSTANTIATE_TEST_SUITE_P(States, CanvasLeftBehind,
                         ::testing::Values(CanvasState{{1, 1}, clBlack, clBlack, clYellow},
                                           CanvasState{{0, 0}, clRed, clRed, clYellow},
                                           CanvasState{{1, 0}, clBlack, clBlack, clSilver}));

}  // namespace
