#pragma once

#include "platform/base/Geometry.h"
#include "platform/paint/Painter.h"

// The classic three-dimensional face of a button or scroll-bar part; sunken when pressed.
void DrawFace(Painter& p, const TRect& r, bool pressed);
// A dotted rectangle one pixel wide along the inside of r.
void DrawFocusRect(Painter& p, const TRect& r);
