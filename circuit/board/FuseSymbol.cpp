#include "circuit/board/FuseSymbol.h"

namespace {

constexpr int kHalfWidth = 6, kHalfHeight = 14;
const TFont kNameFont{.Name = "Arial", .Height = -12, .Color = clBlack, .Style = {fsBold}};

}  // namespace

// Below and left of the plates, clear of the ways that wires take to them: up from the minus
// plate, down from the plus plate.
TPoint FusePlace(TPoint cell) { return {cell.X - 50, cell.Y + 34}; }

// The name's room left of the rectangle.
constexpr int kNameWidth = 22;

TRect FuseBox(TPoint cell) {
  const TPoint centre = FusePlace(cell);
  return {centre.X - kHalfWidth - kNameWidth, centre.Y - kHalfHeight - 6, centre.X + kHalfWidth + 1,
          centre.Y + kHalfHeight + 6};
}

void DrawFuse(TCanvas& c, TPoint centre, bool tripped, bool live) {
  const TPen pen = c.Pen;
  const TFont font = c.Font;
  const TColor colour = live ? clRed : clBlack;
  c.Pen.Color = colour;
  c.Pen.Width = 3;
  const int left = centre.X - kHalfWidth, right = centre.X + kHalfWidth;
  const int top = centre.Y - kHalfHeight, bottom = centre.Y + kHalfHeight;
  c.MoveTo(left, top);
  c.LineTo(right, top);
  c.LineTo(right, bottom);
  c.LineTo(left, bottom);
  c.LineTo(left, top);
  // The fuse's wire, end to end, or in two halves that have parted and bent away.
  c.MoveTo(centre.X, top - 6);
  if (tripped) {
    c.LineTo(centre.X, centre.Y - 6);
    c.LineTo(centre.X - 3, centre.Y - 3);
    c.MoveTo(centre.X + 3, centre.Y + 3);
    c.LineTo(centre.X, centre.Y + 6);
  } else {
    c.LineTo(centre.X, centre.Y);
  }
  c.LineTo(centre.X, bottom + 6);
  c.Font = kNameFont;
  c.Font.Color = colour;
  c.TextOut(left - kNameWidth, centre.Y - 7, "F1");
  c.Font = font;
  c.Pen = pen;
}
