#pragma once

#include "circuit/SwitchPositions.h"
#include "support/OffscreenTest.h"
#include "window/Form1.h"

// The program's window, created and shown off-screen as at start-up.
class ProgramTest : public OffscreenTest {
 protected:
  static constexpr TPoint kLeftSwitch{130, 330};
  static constexpr TPoint kRightSwitch{430, 330};

  ProgramTest() {
    app().CreateForm(form);
    showAndSettle(*form);
  }

  void clickLeft() { click(kLeftSwitch.X, kLeftSwitch.Y); }
  void clickRight() { click(kRightSwitch.X, kRightSwitch.Y); }

  // Clicks the switches from wherever they are to the wanted positions.
  void switchTo(int left, int right) {
    if (Stellung_l != left) clickLeft();
    if (Stellung_r != right) clickRight();
    ASSERT_EQ(Stellung_l, left);
    ASSERT_EQ(Stellung_r, right);
  }

  // Everything the client area shows of the schematic and the controls.
  std::vector<TColor> screenshot() {
    std::vector<TColor> pixels;
    for (int y = 0; y < 460; ++y)
      for (int x = 0; x < 800; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }

  TForm1* form = nullptr;
};
