#include "platform/controls/ControlFaces.h"

#include <algorithm>
#include <cmath>

namespace {

// One-pixel frame: the top and left edges in one colour, the bottom and right in another.
void frame(Painter& p, const TRect& r, TColor topLeft, TColor bottomRight) {
  p.fillRect({r.Left, r.Top, r.Right, r.Top + 1}, topLeft);
  p.fillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, topLeft);
  // Drawn after the top and left edges, so the top-right and bottom-left corner pixels take the
  // bottomRight colour.
  p.fillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  p.fillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

TRect inset(const TRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

}  // namespace

void DrawFace(Painter& p, const TRect& r, bool pressed) {
  p.fillRect(r, clBtnFace);
  if (pressed) {
    frame(p, r, clBtnDarkShadow, clBtnDarkShadow);
    frame(p, inset(r, 1), clBtnShadow, clBtnShadow);
  } else {
    frame(p, r, clBtnHighlight, clBtnDarkShadow);
    frame(p, inset(r, 1), clBtnFace, clBtnShadow);
  }
}

void DrawFocusRect(Painter& p, const TRect& r) {
  // Every other pixel, counted from the left: from 4 to 71 the dots fall on 4, 6 and so on to 70.
  for (int x = r.Left; x < r.Right; x += 2) {
    p.fillRect({x, r.Top, x + 1, r.Top + 1}, clBlack);
    p.fillRect({x, r.Bottom - 1, x + 1, r.Bottom}, clBlack);
  }
  for (int y = r.Top; y < r.Bottom; y += 2) {
    p.fillRect({r.Left, y, r.Left + 1, y + 1}, clBlack);
    p.fillRect({r.Right - 1, y, r.Right, y + 1}, clBlack);
  }
}

namespace {

// Logical pixels for a band at least so many logical and device pixels wide.
int bandWidth(int pixels, double scale) { return std::max(pixels, static_cast<int>(std::ceil(pixels / scale - 1e-9))); }

// A band w pixels wide along the inside of r.
void band(Painter& p, const TRect& r, int w, TColor colour) {
  p.fillRect({r.Left, r.Top, r.Right, r.Top + w}, colour);
  p.fillRect({r.Left, r.Bottom - w, r.Right, r.Bottom}, colour);
  p.fillRect({r.Left, r.Top + w, r.Left + w, r.Bottom - w}, colour);
  p.fillRect({r.Right - w, r.Top + w, r.Right, r.Bottom - w}, colour);
}

}  // namespace

int FocusRingReach(double scale) { return 2 * bandWidth(1, scale) + bandWidth(FocusRingWidth, scale); }

void DrawFocusRing(Painter& p, const TRect& box) {
  const int edge = bandWidth(1, p.scale()), blue = bandWidth(FocusRingWidth, p.scale());
  band(p, inset(box, -edge), edge, clFocusRingEdge);
  band(p, inset(box, -edge - blue), blue, clFocusRing);
  band(p, inset(box, -2 * edge - blue), edge, clFocusRingEdge);
}
