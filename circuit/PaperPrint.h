#pragma once

#include "circuit/RecolouringPainter.h"

// Hands the circuit's drawing on to another painter in colour for paper: the silver of the
// background and the dark lamp becomes the paper's white, so that no printer spends toner on
// it; the live red and the lit yellow stay.
class PaperPrint : public RecolouringPainter {
 public:
  using RecolouringPainter::RecolouringPainter;

 private:
  TColor recolour(TColor color) const override { return color == clSilver ? clWhite : color; }
};
