#include "platform/Canvas.h"

#include <utility>

namespace {

void setColor(cairo_t* cr, TColor c) {
  cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
}

// An odd-width stroke is centred on the pixel centre, an even-width one on the pixel corner,
// so that no edge of an axis-aligned stroke falls on a pixel centre and rasterisation is
// the same whichever way the stroke runs.
double strokeOffset(int width) { return width % 2 != 0 ? 0.5 : 0.0; }

}  // namespace

TCanvas::TCanvas(TargetSource target) : target_(std::move(target)) {}

void TCanvas::MoveTo(int X, int Y) { penPos_ = {X, Y}; }

void TCanvas::applyPen(cairo_t* cr) const {
  setColor(cr, Pen.Color);
  cairo_set_line_width(cr, strokeWidth());
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void TCanvas::LineTo(int X, int Y) {
  const TPoint from = penPos_;
  penPos_ = {X, Y};
  const DrawTarget target = target_();
  if (target.surface == nullptr) return;
  DrawContext cr(target);
  const double o = strokeOffset(strokeWidth());
  cairo_move_to(cr, from.X + o, from.Y + o);
  cairo_line_to(cr, X + o, Y + o);
  applyPen(cr);
  cairo_stroke(cr);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  const DrawTarget target = target_();
  if (target.surface == nullptr) return;
  DrawContext cr(target);
  const double o = strokeOffset(strokeWidth());
  const double rx = (X2 - X1) / 2.0 - o;
  const double ry = (Y2 - Y1) / 2.0 - o;
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, (X1 + X2) / 2.0, (Y1 + Y2) / 2.0);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
  cairo_restore(cr);
  setColor(cr, Brush.Color);
  cairo_fill_preserve(cr);
  applyPen(cr);
  cairo_stroke(cr);
}
