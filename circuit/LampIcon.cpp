#include "circuit/LampIcon.h"

#include "platform/base/Color.h"

void DrawLampIcon(Painter& p) {
  // The live wire: up both sides of the lamp and along the bottom, with a feed from below.
  constexpr int kWire = 3;
  p.line({4, 16}, {4, 29}, kWire, clRed);
  p.line({4, 29}, {28, 29}, kWire, clRed);
  p.line({28, 29}, {28, 16}, kWire, clRed);
  p.line({16, 26}, {16, 29}, kWire, clRed);
  // The lamp: a lit circle with its cross.
  p.ellipse({5, 4, 27, 26}, 2, clBlack, clYellow);
  p.line({9, 8}, {23, 22}, 2, clBlack);
  p.line({23, 8}, {9, 22}, 2, clBlack);
}
