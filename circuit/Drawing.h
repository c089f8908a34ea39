#pragma once

#include "platform/base/Color.h"
#include "platform/canvas/Canvas.h"

// Pen and brush in one colour, pen first: a circle drawn with it is a solid disc.
inline void SetColors(TCanvas& c, TColor color) {
  c.Pen.Color = color;
  c.Brush.Color = color;
}

inline void Line(TCanvas& c, TPoint from, TPoint to) {
  c.MoveTo(from.X, from.Y);
  c.LineTo(to.X, to.Y);
}

// A terminal circle: a 16 x 16 box around its centre.
inline void Terminal(TCanvas& c, TPoint centre) { c.Ellipse(centre.X - 8, centre.Y - 8, centre.X + 8, centre.Y + 8); }
