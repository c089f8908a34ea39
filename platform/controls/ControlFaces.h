#pragma once

#include "platform/base/Geometry.h"
#include "platform/paint/Painter.h"

// The classic three-dimensional face of a button or scroll-bar part; sunken when pressed.
void DrawFace(Painter& p, const TRect& r, bool pressed);
// A dotted rectangle one pixel wide along the inside of r.
void DrawFocusRect(Painter& p, const TRect& r);

// A focus ring that a projector shows from the back row: FocusRingWidth pixels wide along the
// inside of r, in a blue that stands out from the window's silver and from black, red and yellow.
constexpr int FocusRingWidth = 2;
constexpr TColor clFocusRing = RGB(0, 102, 255);
void DrawFocusRing(Painter& p, const TRect& r);
