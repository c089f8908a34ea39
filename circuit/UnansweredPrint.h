#pragma once

#include "circuit/RecolouringPainter.h"

// Hands the circuit's drawing on to another painter for a question to be answered on paper:
// everything black on white, so that neither a live wire nor the lamp tells whether it is lit;
// the lamp is an empty circle to colour in.
class UnansweredPrint : public RecolouringPainter {
 public:
  using RecolouringPainter::RecolouringPainter;

 private:
  TColor recolour(TColor color) const override {
    switch (color) {
      case clRed: return clBlack;
      case clYellow:
      case clSilver: return clWhite;
      default: return color;
    }
  }
};
