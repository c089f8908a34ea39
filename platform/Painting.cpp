/*
 * Draws flat fills, button faces and dotted focus outlines from rectangles on whole pixels.
 * DrawFace() nests two one-pixel frames over a fill, and each function leaves its last colour set
 * as the context's source.
 */
#include "platform/Painting.h"

void SetSourceColor(cairo_t* cr, TColor color) {
  cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
}

void FillRect(cairo_t* cr, const TRect& r, TColor color) {
  SetSourceColor(cr, color);
  cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
  cairo_fill(cr);
}

namespace {

// One-pixel frame: the top and left edges in one colour, the bottom and right in another.
void frame(cairo_t* cr, const TRect& r, TColor topLeft, TColor bottomRight) {
  FillRect(cr, {r.Left, r.Top, r.Right, r.Top + 1}, topLeft);
  FillRect(cr, {r.Left, r.Top, r.Left + 1, r.Bottom}, topLeft);
  // Drawn after the top and left edges, so the second colour wins in the top-right and bottom-left
  // corners.
  FillRect(cr, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  FillRect(cr, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

TRect inset(const TRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

}  // namespace

void DrawFace(cairo_t* cr, const TRect& r, bool pressed) {
  FillRect(cr, r, clBtnFace);
  if (pressed) {
    frame(cr, r, clBtnDarkShadow, clBtnDarkShadow);
    frame(cr, inset(r, 1), clBtnShadow, clBtnShadow);
  } else {
    // Light from the top left makes the face look raised; the pressed face has the same dark edge
    // on all sides.
    frame(cr, r, clBtnHighlight, clBtnDarkShadow);
    frame(cr, inset(r, 1), clBtnFace, clBtnShadow);
  }
}

void DrawFocusRect(cairo_t* cr, const TRect& r) {
  SetSourceColor(cr, clBlack);
  // Every second pixel gets a dot: a width of 5 from 0 puts them at 0, 2 and 4.
  for (int x = r.Left; x < r.Right; x += 2) {
    cairo_rectangle(cr, x, r.Top, 1, 1);
    cairo_rectangle(cr, x, r.Bottom - 1, 1, 1);
  }
  for (int y = r.Top; y < r.Bottom; y += 2) {
    cairo_rectangle(cr, r.Left, y, 1, 1);
    cairo_rectangle(cr, r.Right - 1, y, 1, 1);
  }
  cairo_fill(cr);
}
