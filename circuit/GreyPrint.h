#pragma once

#include "circuit/RecolouringPainter.h"

// Hands the circuit's drawing on to another painter in greys that a black-and-white printer
// keeps apart: the live parts thick and dark grey instead of red, the lit lamp light grey and
// hatched instead of yellow, the background and the dark lamp white instead of silver.
class GreyPrint : public RecolouringPainter {
 public:
  using RecolouringPainter::RecolouringPainter;

  void line(TPoint from, TPoint to, int width, TColor color) override;
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;

 private:
  TColor recolour(TColor color) const override;
  static int width(int width, TColor color);
  void hatch(const TRect& box, int penWidth);
};
