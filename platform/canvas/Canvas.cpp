/*
 * Turns drawing calls into painter calls with the current pen, brush and font; without a painter
 * nothing is drawn, but the pen position still moves and text can still be measured.
 */
#include "platform/canvas/Canvas.h"

#include <utility>

TCanvas::TCanvas(PainterSource painter) : painter_(std::move(painter)) {}

void TCanvas::MoveTo(int X, int Y) { penPos_ = {X, Y}; }

void TCanvas::LineTo(int X, int Y) {
  // Moved before the painter is asked for, so the next line starts at the right point even if this
  // one is not drawn.
  const TPoint from = std::exchange(penPos_, {X, Y});
  if (Painter* p = painter_()) p->line(from, penPos_, strokeWidth(), Pen.Color);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  if (Painter* p = painter_()) p->ellipse({X1, Y1, X2, Y2}, strokeWidth(), Pen.Color, Brush.Color);
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  Painter* p = painter_();
  if (p == nullptr || Points.empty()) return;
  p->polygon(Points, Brush.Color);
  // The remainder closes the outline: of three points, the last edge runs from index 2 to (2 + 1)
  // % 3 = 0.
  for (size_t i = 0; i < Points.size(); ++i)
    p->line(Points[i], Points[(i + 1) % Points.size()], strokeWidth(), Pen.Color);
}

void TCanvas::FillRect(const TRect& Rect) {
  if (Painter* p = painter_()) p->fillRect(Rect, Brush.Color);
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  if (Painter* p = painter_()) p->text({X, Y}, Font, Text);
}

TextExtent TCanvas::TextExtentOf(const std::string& Text) const {
  if (Painter* p = painter_()) return p->textExtent(Font, Text);
  return MeasureText(Font, Text);
}
