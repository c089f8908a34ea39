#pragma once

#include <vector>

#include "model/Model.h"
#include "support/CircuitProbes.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"

// The program's window, created and shown off-screen as at start-up.
class ProgramTest : public OffscreenTest {
 protected:
  ProgramTest() : form(StartProgram(app())) {}

  void clickLeft() { click(probe::kLeftSwitch.X, probe::kLeftSwitch.Y); }
  void clickRight() { click(probe::kRightSwitch.X, probe::kRightSwitch.Y); }

  // Clicks the switches from wherever they are to the wanted positions.
  void switchTo(int left, int right) {
    if (TheModel().Stellung_l() != left) clickLeft();
    if (TheModel().Stellung_r() != right) clickRight();
    ASSERT_EQ(TheModel().Stellung_l(), left);
    ASSERT_EQ(TheModel().Stellung_r(), right);
  }

  TColor pixel(TPoint at) { return OffscreenTest::pixel(at.X, at.Y); }
  using OffscreenTest::pixel;

  // Everything the client area shows of the schematic and the controls.
  std::vector<TColor> screenshot() {
    std::vector<TColor> pixels;
    for (int y = 0; y < 460; ++y)
      for (int x = 0; x < 800; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }

  TForm1* form;
};
