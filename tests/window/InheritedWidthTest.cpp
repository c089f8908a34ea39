// Each canvas keeps its pen from one drawing to the next: the strokes that take over the width
// the previous drawing left are thin on a fresh canvas and four wide after.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "circuit/SwitchSymbols.h"
#include "circuit/WiresSourceLamp.h"
#include "platform/canvas/Canvas.h"
#include "platform/paint/PixelBufferPainter.h"

namespace {

// A fresh canvas on white pixels, as a paint box's canvas lies in the window: its origin at a
// window point, so that the checks name window points.
class FreshCanvas {
 public:
  FreshCanvas(TPoint origin, int width, int height)
      : origin_(origin), painter_(width, height, 1), canvas_([this] { return static_cast<Painter*>(&painter_); }) {
    painter_.setViewport({0, 0}, {0, 0, width, height});
    painter_.fillRect({0, 0, width, height}, clWhite);
  }
  TCanvas& canvas() { return canvas_; }
  TColor at(int x, int y) const {
    const std::uint32_t rgb = painter_.pixels().row(y - origin_.Y)[x - origin_.X];
    return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
  }
  std::vector<std::uint32_t> pixels() const {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < painter_.pixels().height(); ++y)
      all.insert(all.end(), painter_.pixels().row(y), painter_.pixels().row(y) + painter_.pixels().width());
    return all;
  }

 private:
  TPoint origin_;
  PixelBufferPainter painter_;
  TCanvas canvas_;
};

TEST(InheritedWidth, EraseStrokesAreThinOnAFreshCanvasAndFourWideAfter) {
  const TwoWayScene start{.Stellung_l = 0, .Stellung_r = 1};
  // (130, 321) lies beside the middle of the unused upper lever of the left switch.
  FreshCanvas left({100, 300}, 60, 60);
  DrawLeftSwitch(left.canvas(), start);
  EXPECT_EQ(left.at(130, 320), clSilver);
  EXPECT_EQ(left.at(130, 321), clWhite);
  DrawLeftSwitch(left.canvas(), start);
  EXPECT_EQ(left.at(130, 321), clSilver);

  // Beside the middle of the unused lower lever of the right switch.
  FreshCanvas right({400, 300}, 60, 60);
  DrawRightSwitch(right.canvas(), start);
  EXPECT_EQ(right.at(430, 340), clSilver);
  EXPECT_EQ(right.at(430, 341), clWhite);
  DrawRightSwitch(right.canvas(), start);
  EXPECT_EQ(right.at(430, 341), clSilver);
}

TEST(InheritedWidth, UpperContactOfTheLitLowerCaseTakesTheWidthLeftBefore) {
  const TwoWayScene lower{.Stellung_l = 0, .Stellung_r = 0};
  // The left upper contact is centred at (150, 310): a thin outline ends a row earlier.
  FreshCanvas left({100, 300}, 60, 60);
  DrawLeftSwitch(left.canvas(), lower);
  EXPECT_EQ(left.at(150, 302), clBlack);
  EXPECT_EQ(left.at(150, 301), clWhite);
  DrawLeftSwitch(left.canvas(), lower);
  EXPECT_EQ(left.at(150, 301), clBlack);
}

// The picture beneath the switches lies 3 px left of the window point its numbers name.
constexpr TPoint kPicture{-3, 0};

TEST(InheritedWidth, LoopStartsWithTheWidthLeftByThePreviousDrawing) {
  const TwoWayScene upper{.Stellung_l = 1, .Stellung_r = 1};
  // Alone on a fresh canvas: the loop up to the source is one pixel wide, the rest four.
  FreshCanvas picture(kPicture, 556, 369);
  DrawSupplyLoopAndLamp(picture.canvas(), 80, 150, 40, upper);
  EXPECT_EQ(picture.at(297 - 3, 50), clRed);
  EXPECT_EQ(picture.at(297 - 3, 51), clWhite);
  EXPECT_EQ(picture.at(498 - 3, 250), clRed);
  DrawTravellerWires(picture.canvas(), 100, 300, 400, 300, upper);
  DrawSupplyLoopAndLamp(picture.canvas(), 80, 150, 40, upper);
  EXPECT_EQ(picture.at(297 - 3, 51), clRed);
}

// The wires set their width before the loop takes it over, so the picture beneath the switches
// comes out the same on fresh canvases as on every later drawing.
TEST(FirstRedraw, OfWiresSourceAndLampOnAFreshCanvasLooksLikeEveryLaterOne) {
  for (const auto& [left, right] : {std::pair{0, 1}, {1, 1}, {0, 0}, {1, 0}}) {
    const TwoWayScene scene{.Stellung_l = left, .Stellung_r = right};
    FreshCanvas picture(kPicture, 556, 369);
    const auto draw = [&] {
      DrawTravellerWires(picture.canvas(), 100, 300, 400, 300, scene);
      DrawSupplyLoopAndLamp(picture.canvas(), 80, 150, 40, scene);
      return picture.pixels();
    };
    const auto first = draw();
    EXPECT_EQ(first, draw()) << left << right;
  }
}

}  // namespace
