#include <gtest/gtest.h>

#include "circuit/SwitchPositions.h"
#include "support/OffscreenTest.h"
#include "window/Form1.h"

namespace {

// The program's window on fresh canvases: shown on white, so that silver strokes show, with
// nothing drawn on it yet.
class InheritedWidth : public OffscreenTest {
 protected:
  InheritedWidth() : form(&app()) {
    form.Color = clWhite;
    form.OnPaint = {};
    showAndSettle(form);
  }

  TColor drawn(int x, int y) { return window().drawnPixel(x, y); }

  TForm1 form;
};

TEST_F(InheritedWidth, EraseStrokesAreThinOnAFreshCanvasAndFourWideAfter) {
  Stellung_l = 0;
  Stellung_r = 1;
  // (130, 321) lies beside the middle of the unused upper lever of the left switch.
  form.zeichneSchalter_l();
  EXPECT_EQ(drawn(130, 320), clSilver);
  EXPECT_EQ(drawn(130, 321), clWhite);
  form.zeichneSchalter_l();
  EXPECT_EQ(drawn(130, 321), clSilver);

  // Beside the middle of the unused lower lever of the right switch.
  form.zeichneSchalter_r();
  EXPECT_EQ(drawn(430, 340), clSilver);
  EXPECT_EQ(drawn(430, 341), clWhite);
  form.zeichneSchalter_r();
  EXPECT_EQ(drawn(430, 341), clSilver);
}

TEST_F(InheritedWidth, UpperContactOfTheLitLowerCaseTakesTheWidthLeftBefore) {
  Stellung_l = 0;
  Stellung_r = 0;
  // The left upper contact is centred at (150, 310): a thin outline ends a row earlier.
  form.zeichneSchalter_l();
  EXPECT_EQ(drawn(150, 302), clBlack);
  EXPECT_EQ(drawn(150, 301), clWhite);
  form.zeichneSchalter_l();
  EXPECT_EQ(drawn(150, 301), clBlack);
}

TEST_F(InheritedWidth, LoopStartsWithTheWidthLeftByThePreviousDrawing) {
  Stellung_l = 1;
  Stellung_r = 1;
  // Alone on a fresh canvas: the loop up to the source is one pixel wide, the rest four.
  form.zeichneStromkreis(80, 150, 40);
  EXPECT_EQ(drawn(297, 50), clRed);
  EXPECT_EQ(drawn(297, 51), clWhite);
  EXPECT_EQ(drawn(498, 250), clRed);
  form.zeichneLeitungen(100, 300, 400, 300);
  form.zeichneStromkreis(80, 150, 40);
  EXPECT_EQ(drawn(297, 51), clRed);
}

// The wires set their width before the loop takes it over, so the picture beneath the switches
// comes out the same on fresh canvases as on every later drawing.
TEST(FirstRedraw, OfWiresSourceAndLampOnAFreshCanvasLooksLikeEveryLaterOne) {
  for (const auto& [left, right] : {std::pair{0, 1}, {1, 1}, {0, 0}, {1, 0}}) {
    OffscreenBackend* backend = new OffscreenBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    TForm1 form(&app);
    form.OnPaint = {};
    form.Show();
    app.ProcessMessages();
    Stellung_l = left;
    Stellung_r = right;
    auto draw = [&] {
      form.zeichneLeitungen(100, 300, 400, 300);
      form.zeichneStromkreis(80, 150, 40);
      std::vector<TColor> pixels;
      for (int y = 0; y < 380; ++y)
        for (int x = 0; x < 560; ++x) pixels.push_back(backend->window()->drawnPixel(x, y));
      return pixels;
    };
    const auto first = draw();
    EXPECT_EQ(first, draw()) << left << right;
  }
}

}  // namespace
