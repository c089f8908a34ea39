#include "circuit/GreyPrint.h"

#include <cmath>

namespace {

constexpr TColor kLive = RGB(0x40, 0x40, 0x40);
constexpr TColor kLitLamp = RGB(0xD8, 0xD8, 0xD8);
constexpr TColor kHatch = RGB(0x80, 0x80, 0x80);
// How much wider than in colour a live stroke is drawn.
constexpr int kLiveWidening = 2;
constexpr int kHatchSpacing = 8;

}  // namespace

TColor GreyPrint::recolour(TColor color) const {
  switch (color) {
    case clRed: return kLive;
    case clYellow: return kLitLamp;
    case clSilver: return clWhite;
    default: return color;
  }
}

int GreyPrint::width(int width, TColor color) { return color == clRed ? width + kLiveWidening : width; }

void GreyPrint::line(TPoint from, TPoint to, int w, TColor color) {
  target().line(from, to, width(w, color), recolour(color));
}

void GreyPrint::ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  target().ellipse(box, width(penWidth, pen), recolour(pen), recolour(fill));
  if (fill == clYellow) hatch(box, width(penWidth, pen));
}

// Thin diagonal strokes inside a circle's outline, from the lower left to the upper right.
void GreyPrint::hatch(const TRect& box, int penWidth) {
  const double cx = (box.Left + box.Right) / 2.0;
  const double cy = (box.Top + box.Bottom) / 2.0;
  const double r = box.Width() / 2.0 - penWidth - 1;
  for (int offset = -static_cast<int>(r) + kHatchSpacing / 2; offset < r; offset += kHatchSpacing) {
    // The chord at this distance from the centre, across the 45-degree direction.
    const double half = std::sqrt(r * r - offset * offset) / std::sqrt(2.0);
    const double mx = cx + offset / std::sqrt(2.0);
    const double my = cy + offset / std::sqrt(2.0);
    const TPoint from{static_cast<int>(std::lround(mx - half)), static_cast<int>(std::lround(my + half))};
    const TPoint to{static_cast<int>(std::lround(mx + half)), static_cast<int>(std::lround(my - half))};
    target().line(from, to, 1, kHatch);
  }
}
