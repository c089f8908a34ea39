#pragma once

#include <cairo.h>

#include "platform/Color.h"
#include "platform/Geometry.h"

void SetSourceColor(cairo_t* cr, TColor color);
void FillRect(cairo_t* cr, const TRect& r, TColor color);
// The classic three-dimensional face of a button or scroll-bar part; sunken when pressed.
void DrawFace(cairo_t* cr, const TRect& r, bool pressed);
// A dotted rectangle one pixel wide along the inside of r.
void DrawFocusRect(cairo_t* cr, const TRect& r);
