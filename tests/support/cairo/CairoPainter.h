#pragma once

#include <cairo.h>

#include "platform/paint/Edges.h"
#include "platform/paint/Painter.h"

// A painter that draws everything through Cairo, on any Cairo surface: the reference that tests
// hold the program's own rasteriser to.
class CairoPainter : public Painter {
 public:
  // The surface stays the caller's and must outlive the painter. Shapes are aliased or smooth
  // as the Painter promises at the scale, or smooth on pictures such as icons that are meant to
  // be.
  explicit CairoPainter(cairo_surface_t* surface, double scale = 1, Edges edges = Edges::Aliased);
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  void setViewport(TPoint origin, const TRect& clip) override;
  double scale() const override { return scale_; }
  void fillRect(const TRect& r, TColor color) override;
  void line(TPoint from, TPoint to, int width, TColor color) override;
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;

 private:
  void setColor(TColor color);

  cairo_t* cr_;
  double scale_;
  TPoint origin_;
  TRect clip_;
};
