/*
 * Draws lines and ellipses on the paint boxes of a white form and compares single window pixels
 * with the colours expected there. The fixture shows the form before a test's body runs, so
 * drawing lands on a window that is already up, and a pixel read presents pending drawing first.
 * The parameterised test at the end uses the same fixture to draw strokes and erase them again.
 */
#include <gtest/gtest.h>

#include "platform/canvas/Canvas.h"
#include "support/OffscreenTest.h"
#include "support/SampleForm.h"

namespace {

class CanvasTest : public OffscreenTest {
 protected:
  CanvasTest() : form(&app()) {
    // Colour, screen size and state are set before the form is shown, so that its first painting
    // already has them.
    form.Color = clWhite;
    backend().screenWidth = 800;
    backend().screenHeight = 600;
    form.WindowState = wsMaximized;
    showAndSettle(form);
  }

  TCanvas& canvas() { return *form.Under->Canvas(); }
  // Client pixel of a point of the large box, which begins 3 pixels left of the client area.
  TColor at(int x, int y) { return client(x - 3, y); }
  TColor client(int x, int y) {
    form.PresentIfDirty();
    return pixel(x, y);
  }

  SampleForm form;
};

TEST_F(CanvasTest, FreshCanvasHasBlackThinPenAndWhiteBrush) {
  // A new box, never painted, still has its initial brush; a repaint gives the form's own boxes
  // the form's colour.
  TPaintBox box(&form);
  EXPECT_EQ(box.Canvas()->Pen.Color, clBlack);
  EXPECT_EQ(box.Canvas()->Pen.Width, 1);
  EXPECT_EQ(box.Canvas()->Brush.Color, clWhite);
}

TEST_F(CanvasTest, LinesCoverTheirWidthAndEndInHalfCircles) {
  canvas().Pen.Width = 4;
  canvas().MoveTo(10, 10);
  canvas().LineTo(30, 10);
  for (int y = 8; y <= 11; ++y) EXPECT_EQ(at(20, y), clBlack) << y;
  EXPECT_EQ(at(20, 7), clWhite);
  EXPECT_EQ(at(20, 12), clWhite);
  // The round end reaches two pixels past the end point in the middle rows, not at the corners.
  EXPECT_EQ(at(31, 9), clBlack);
  // Measured from the end point (30, 10) with radius 2, the centre of pixel (31, 9) is about 1.6
  // away and inside, that of (31, 8) about 2.1 and outside.
  EXPECT_EQ(at(31, 8), clWhite);
  EXPECT_EQ(at(32, 9), clWhite);
  EXPECT_EQ(canvas().PenPos(), (TPoint{30, 10}));

  canvas().Pen.Width = 1;
  canvas().MoveTo(10, 40);
  canvas().LineTo(30, 40);
  EXPECT_EQ(at(20, 40), clBlack);
  EXPECT_EQ(at(20, 39), clWhite);
  EXPECT_EQ(at(20, 41), clWhite);
  EXPECT_EQ(at(30, 40), clBlack);
  EXPECT_EQ(at(31, 40), clWhite);
}

TEST_F(CanvasTest, EllipseIsFilledWithTheBrushAndOutlinedWithThePen) {
  canvas().Pen.Color = clRed;
  canvas().Pen.Width = 4;
  canvas().Brush.Color = clYellow;
  canvas().Ellipse(10, 10, 50, 50);
  EXPECT_EQ(at(30, 30), clYellow);
  // The outline is centred on the box's edge and reaches two pixels beyond it.
  EXPECT_EQ(at(30, 8), clRed);
  EXPECT_EQ(at(30, 11), clRed);
  EXPECT_EQ(at(30, 12), clYellow);
  EXPECT_EQ(at(30, 7), clWhite);
  EXPECT_EQ(at(8, 30), clRed);
  EXPECT_EQ(at(51, 30), clRed);
  EXPECT_EQ(at(52, 30), clWhite);
  EXPECT_EQ(at(12, 12), clWhite);

  canvas().Pen.Width = 1;
  // With a thin pen the box's right and bottom edges are exclusive: from 10 to 26 the outline's
  // rows are 10 and 25.
  canvas().Ellipse(60, 10, 76, 26);
  EXPECT_EQ(at(68, 10), clRed);
  EXPECT_EQ(at(68, 9), clWhite);
  EXPECT_EQ(at(68, 25), clRed);
  EXPECT_EQ(at(68, 26), clWhite);
  EXPECT_EQ(at(68, 18), clYellow);
}

TEST_F(CanvasTest, DrawingIsClippedToTheBoxButNotByBoxesAboveIt) {
  TCanvas& small = *form.Left_->Canvas();
  small.Pen.Width = 4;
  // Both ends lie outside the box, at client x 80 and 180, so both sides must clip.
  small.MoveTo(-20, 30);
  small.LineTo(80, 30);
  // The small box spans client x 100..159.
  EXPECT_EQ(client(100, 330), clBlack);
  EXPECT_EQ(client(159, 330), clBlack);
  EXPECT_EQ(client(99, 330), clWhite);
  EXPECT_EQ(client(160, 330), clWhite);

  // The large box lies under the small one, and its lines lie on top there all the same.
  canvas().Pen.Color = clRed;
  canvas().MoveTo(103, 340);
  canvas().LineTo(200, 340);
  EXPECT_EQ(at(130, 340), clRed);
  // Its own rectangle ends at client x 552.
  canvas().MoveTo(500, 20);
  canvas().LineTo(700, 20);
  EXPECT_EQ(client(552, 20), clRed);
  EXPECT_EQ(client(553, 20), clWhite);
}

TEST_F(CanvasTest, PenAndBrushKeepTheirValuesBetweenDrawings) {
  canvas().Pen.Color = clRed;
  canvas().Pen.Width = 4;
  canvas().Brush.Color = clYellow;
  canvas().MoveTo(10, 10);
  canvas().LineTo(20, 10);
  EXPECT_EQ(canvas().Pen.Color, clRed);
  EXPECT_EQ(canvas().Pen.Width, 4);
  EXPECT_EQ(canvas().Brush.Color, clYellow);
  canvas().MoveTo(10, 30);
  canvas().LineTo(20, 30);
  // Row 28 is red only if the width held too: width 4 at y 30 covers rows 28 to 31, width 1 just
  // row 30.
  EXPECT_EQ(at(15, 28), clRed);
}

struct Stroke {
  int width;
  int x1, y1, x2, y2;
};

class RedrawLeavesNoTrace : public CanvasTest, public ::testing::WithParamInterface<Stroke> {};

TEST_P(RedrawLeavesNoTrace, InEitherDirection) {
  const Stroke s = GetParam();
  canvas().Pen.Width = s.width;
  canvas().Pen.Color = clBlack;
  canvas().MoveTo(s.x1, s.y1);
  canvas().LineTo(s.x2, s.y2);
  // White is the form's colour, so the way back must cover every pixel of the way out; rounding
  // that depended on direction would leave black ones.
  canvas().Pen.Color = clWhite;
  canvas().MoveTo(s.x2, s.y2);
  canvas().LineTo(s.x1, s.y1);
  // The area scanned holds every stroke below with its width, the farthest reaching about x 97 and
  // y 93.
  int left = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) left += client(x, y) != clWhite;
  EXPECT_EQ(left, 0);
}

INSTANTIATE_TEST_SUITE_P(Strokes, RedrawLeavesNoTrace,
                         ::testing::Values(Stroke{4, 10, 30, 50, 10}, Stroke{4, 10, 30, 50, 50},
                                           Stroke{4, 10, 10, 50, 30}, Stroke{4, 50, 30, 10, 50},
                                           Stroke{1, 10, 30, 50, 10}, Stroke{1, 13, 17, 97, 61},
                                           Stroke{10, 20, 50, 60, 50}, Stroke{4, 40, 20, 40, 90},
                                           Stroke{3, 7, 91, 88, 12}));

}  // namespace
