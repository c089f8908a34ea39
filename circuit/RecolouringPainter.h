#pragma once

#include "platform/paint/Painter.h"

// Hands every drawing on to another painter, each colour as recolour() gives it: the base of
// the prints that draw a picture for paper instead of the screen.
class RecolouringPainter : public Painter {
 public:
  explicit RecolouringPainter(Painter& target) : target_(target) {}

  void setViewport(TPoint origin, const TRect& clip) override { target_.setViewport(origin, clip); }
  double scale() const override { return target_.scale(); }
  void fillRect(const TRect& r, TColor color) override { target_.fillRect(r, recolour(color)); }
  void line(TPoint from, TPoint to, int width, TColor color) override {
    target_.line(from, to, width, recolour(color));
  }
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override {
    target_.ellipse(box, penWidth, recolour(pen), recolour(fill));
  }
  void polygon(std::span<const TPoint> corners, TColor color) override { target_.polygon(corners, recolour(color)); }
  void text(TPoint topLeft, const TFont& font, const std::string& text) override {
    TFont recoloured = font;
    recoloured.Color = recolour(font.Color);
    target_.text(topLeft, recoloured, text);
  }
  TextExtent textExtent(const TFont& font, const std::string& text) const override {
    return target_.textExtent(font, text);
  }

 protected:
  virtual TColor recolour(TColor color) const = 0;
  Painter& target() { return target_; }

 private:
  Painter& target_;
};
