#pragma once

#include <string>

#include "platform/paint/Edges.h"
#include "platform/paint/Painter.h"

// Draws into an SVG document written by hand: each shape one element, in logical pixels, the
// root scaled to the device size. Text is set in Liberation Sans (or the viewer's Arial or
// sans-serif) and measured in the embedded font.
class SvgPainter : public Painter {
 public:
  // Crisp edges at scale 1, as the window draws them, unless asked for smooth ones.
  explicit SvgPainter(double scale) : SvgPainter(scale, EdgesAt(scale)) {}
  SvgPainter(double scale, Edges edges) : scale_(scale), crisp_(edges == Edges::Aliased) {}

  void setViewport(TPoint origin, const TRect& clip) override;
  double scale() const override { return scale_; }
  void fillRect(const TRect& r, TColor color) override;
  void line(TPoint from, TPoint to, int width, TColor color) override;
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;
  TextExtent textExtent(const TFont& font, const std::string& text) const override;

  // The document of a picture width x height logical pixels, with its title.
  std::string finish(int width, int height, const std::string& title);

 private:
  void closeGroup();

  double scale_;
  bool crisp_;
  std::string body_;
  int clips_ = 0;
  bool groupOpen_ = false;
};
