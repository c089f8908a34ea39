/*
 * Draws shapes and text through one Cairo context that lives as long as the painter. setViewport
 * alone installs the clip and the transform from layout units to device pixels, so it belongs
 * before any drawing that relies on them. The drawing methods build a path, set the colour and use
 * the path up, leaving none for the next call.
 */
#include "support/cairo/CairoPainter.h"

#include <cmath>

#include "platform/base/Scaling.h"
#include "platform/paint/StrokeGeometry.h"
#include "support/cairo/CairoText.h"

namespace {

constexpr double kFullCircle = 6.283185307179586;

}  // namespace

CairoPainter::CairoPainter(cairo_surface_t* surface, double scale, Edges edges)
    : cr_(cairo_create(surface)), scale_(scale) {
  cairo_set_antialias(cr_, edges == Edges::Aliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

CairoPainter::~CairoPainter() { cairo_destroy(cr_); }

void CairoPainter::setViewport(TPoint origin, const TRect& clip) {
  if (origin == origin_ && clip == clip_) return;
  origin_ = origin;
  clip_ = clip;
  // The clip ends on device pixel edges, as every painter's does.
  cairo_identity_matrix(cr_);
  cairo_reset_clip(cr_);
  cairo_new_path(cr_);
  // The size is the difference of two converted edges, not a converted width, so clips sharing an
  // edge meet on the same device pixel.
  const int left = DeviceEdge(clip.Left, scale_), top = DeviceEdge(clip.Top, scale_);
  cairo_rectangle(cr_, left, top, DeviceEdge(clip.Right, scale_) - left, DeviceEdge(clip.Bottom, scale_) - top);
  cairo_clip(cr_);
  // Scaling first makes the origin scale too: at scale 2 with origin 10, x = 5 lands on device
  // pixel 30.
  cairo_scale(cr_, scale_, scale_);
  cairo_translate(cr_, origin.X, origin.Y);
}

void CairoPainter::setColor(TColor color) {
  cairo_set_source_rgb(cr_, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
}

void CairoPainter::fillRect(const TRect& r, TColor color) {
  cairo_rectangle(cr_, r.Left, r.Top, r.Width(), r.Height());
  setColor(color);
  cairo_fill(cr_);
}

void CairoPainter::line(TPoint from, TPoint to, int width, TColor color) {
  const double o = StrokeOffset(width);
  cairo_move_to(cr_, from.X + o, from.Y + o);
  cairo_line_to(cr_, to.X + o, to.Y + o);
  setColor(color);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void CairoPainter::ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double o = StrokeOffset(penWidth);
  const double rx = box.Width() / 2.0 - o;
  const double ry = box.Height() / 2.0 - o;
  // A box too small for its pen draws nothing; a zero radius would also put the context into an
  // error state.
  if (rx <= 0 || ry <= 0) return;
  cairo_matrix_t user;
  cairo_get_matrix(cr_, &user);
  cairo_translate(cr_, (box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, kFullCircle);
  // The path keeps its elliptical shape; restoring the matrix before the stroke keeps the pen
  // equally wide all round.
  cairo_set_matrix(cr_, &user);
  setColor(fill);
  cairo_fill_preserve(cr_);
  setColor(pen);
  cairo_set_line_width(cr_, penWidth);
  cairo_stroke(cr_);
}

void CairoPainter::polygon(std::span<const TPoint> corners, TColor color) {
  if (corners.empty()) return;
  // With no current point the first cairo_line_to acts as a move, so the path must be empty here.
  for (const TPoint& p : corners) cairo_line_to(cr_, p.X, p.Y);
  cairo_close_path(cr_);
  setColor(color);
  cairo_fill(cr_);
}

void CairoPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  SelectCairoFont(cr_, font);
  cairo_font_extents_t fe;
  cairo_font_extents(cr_, &fe);
  setColor(font.Color);
  cairo_move_to(cr_, topLeft.X, topLeft.Y + std::round(fe.ascent));
  cairo_show_text(cr_, text.c_str());
  // Showing text leaves a current point, from which the next polygon would draw a stray side.
  cairo_new_path(cr_);
}
