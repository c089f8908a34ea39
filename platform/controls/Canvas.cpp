/*
 * Draws lines and ellipses with a painter fetched anew for each shape, and draws nothing when that
 * is null.
 */
#include "platform/controls/Canvas.h"

#include <utility>

TCanvas::TCanvas(PainterSource painter) : painter_(std::move(painter)) {}

void TCanvas::MoveTo(int X, int Y) { penPos_ = {X, Y}; }

void TCanvas::LineTo(int X, int Y) {
  // The pen moves even without a painter, so a following line still starts here.
  const TPoint from = std::exchange(penPos_, {X, Y});
  if (Painter* p = painter_()) p->line(from, penPos_, strokeWidth(), Pen.Color);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  if (Painter* p = painter_()) p->ellipse({X1, Y1, X2, Y2}, strokeWidth(), Pen.Color, Brush.Color);
}
