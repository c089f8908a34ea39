#pragma once

#include "platform/base/Geometry.h"
#include "platform/paint/Painter.h"

// The classic three-dimensional face of a button or scroll-bar part; sunken when pressed.
void DrawFace(Painter& p, const TRect& r, bool pressed);
// A dotted rectangle one pixel wide along the inside of r.
void DrawFocusRect(Painter& p, const TRect& r);

// A focus ring that a projector shows from the back row: FocusRingWidth pixels wide along the
// inside of r, in a blue that stands out from the window's silver and from black lines.
constexpr int FocusRingWidth = 2;
// A blue at 3.6:1 against the window's grey and 3.2:1 against black lines.
constexpr TColor clFocusRing = RGB(0x20, 0x40, 0xFF);
void DrawFocusRing(Painter& p, const TRect& r);
