#pragma once

#include "platform/paint/Painter.h"

// Hands the circuit's drawing on to another painter in greys that a black-and-white printer
// keeps apart: the live parts thick and dark grey instead of red, the lit lamp light grey and
// hatched instead of yellow, the background and the dark lamp white instead of silver.
class GreyPrint : public Painter {
 public:
  explicit GreyPrint(Painter& target) : target_(target) {}

  void setViewport(TPoint origin, const TRect& clip) override { target_.setViewport(origin, clip); }
  int scale() const override { return target_.scale(); }
  void fillRect(const TRect& r, TColor color) override { target_.fillRect(r, grey(color)); }
  void line(TPoint from, TPoint to, int width, TColor color) override;
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override { target_.polygon(corners, grey(color)); }
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;

 private:
  static TColor grey(TColor color);
  static int width(int width, TColor color);
  void hatch(const TRect& box, int penWidth);

  Painter& target_;
};
