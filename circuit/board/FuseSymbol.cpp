#include "circuit/board/FuseSymbol.h"

#include "circuit/ClearView.h"
#include "circuit/netlist/Netlist.h"

namespace {

constexpr int kHalfWidth = 6, kHalfHeight = 14;
// From the cell's middle to the fuse's middle, and to the + plate, 5 px below it.
constexpr int kBelowCell = 30, kPlateBelowCell = 5;
// The name's room left of the rectangle.
constexpr int kNameWidth = 22;
const TFont kNameFont{.Name = "Arial", .Height = -12, .Color = clBlack, .Style = {fsBold}};

}  // namespace

TPoint FusePlace(TPoint cell) { return {cell.X, cell.Y + kBelowCell}; }

TRect FuseBox(TPoint cell) {
  const TPoint centre = FusePlace(cell);
  return {centre.X - kHalfWidth - kNameWidth, centre.Y - kHalfHeight, centre.X + kHalfWidth + 1,
          centre.Y + kHalfHeight + 1};
}

void DrawFuse(TCanvas& c, TPoint cell, bool tripped, bool live) {
  const TPen pen = c.Pen;
  const TBrush brush = c.Brush;
  const TFont font = c.Font;
  // The line leaves it where a fused cell's + terminal lies.
  const TPoint centre = FusePlace(cell), leadEnd{cell.X, cell.Y + kFusedPlusBelowCell};
  const TColor colour = live ? clRed : clBlack;
  const int left = centre.X - kHalfWidth, right = centre.X + kHalfWidth;
  const int top = centre.Y - kHalfHeight, bottom = centre.Y + kHalfHeight;
  // The wire that runs through it is hidden inside, so that a broken fuse shows its gap.
  c.Brush.Color = clSilver;
  c.FillRect({left, top, right + 1, bottom + 1});
  c.Pen.Color = colour;
  c.Pen.Width = 3;
  c.MoveTo(left, top);
  c.LineTo(right, top);
  c.LineTo(right, bottom);
  c.LineTo(left, bottom);
  c.LineTo(left, top);
  // The fuse's wire from the plate to where the line leaves it, whole or in two
  // halves that have parted and bent away.
  c.MoveTo(centre.X, cell.Y + kPlateBelowCell);
  if (tripped) {
    c.LineTo(centre.X, centre.Y - 6);
    c.LineTo(centre.X - 3, centre.Y - 3);
    c.MoveTo(centre.X + 3, centre.Y + 3);
    c.LineTo(centre.X, centre.Y + 6);
  } else {
    c.LineTo(centre.X, centre.Y);
  }
  c.LineTo(leadEnd.X, leadEnd.Y);
  // The name in the clear view's darker red, which the grey sets off as the picture's red is not.
  c.Font = kNameFont;
  c.Font.Color = live ? kClearViewLive : clBlack;
  c.TextOut(left - kNameWidth, centre.Y - 7, "F1");
  c.Font = font;
  c.Brush = brush;
  c.Pen = pen;
}
