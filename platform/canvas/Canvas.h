#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/base/Brush.h"
#include "platform/base/Font.h"
#include "platform/base/Geometry.h"
#include "platform/base/Pen.h"
#include "platform/paint/Painter.h"

// Drawing surface of a control. Pen, brush and current position stay as the last drawing left
// them; every operation goes straight to the pixels through the painter that the source hands
// out at that moment (none while there is nothing to draw on).
class TCanvas {
 public:
  using PainterSource = std::function<Painter*()>;

  explicit TCanvas(PainterSource painter);

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void MoveTo(int X, int Y);
  // Draws with the pen from the current position to (X, Y), which becomes the current position.
  void LineTo(int X, int Y);
  // The ellipse that fits the box from (X1, Y1) to (X2, Y2), right and bottom edge excluded:
  // filled with the brush, outlined with the pen.
  void Ellipse(int X1, int Y1, int X2, int Y2);
  // The polygon through the points, filled with the brush and outlined with the pen.
  void Polygon(std::span<const TPoint> Points);
  // The rectangle, right and bottom edge excluded, filled with the brush; the pen is not used.
  void FillRect(const TRect& Rect);
  // One line of text in the canvas's font, its top-left corner at (X, Y).
  void TextOut(int X, int Y, const std::string& Text);
  // How large TextOut draws the text.
  TextExtent TextExtentOf(const std::string& Text) const;
  TPoint PenPos() const { return penPos_; }

 private:
  // A pen narrower than a pixel still draws one pixel wide.
  int strokeWidth() const { return Pen.Width < 1 ? 1 : Pen.Width; }

  PainterSource painter_;
  TPoint penPos_;
};
