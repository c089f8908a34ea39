#pragma once

#include "platform/base/Geometry.h"
#include "platform/paint/Painter.h"

// The classic three-dimensional face of a button or scroll-bar part; sunken when pressed.
void DrawFace(Painter& p, const TRect& r, bool pressed);
// A dotted rectangle one pixel wide along the inside of r.
void DrawFocusRect(Painter& p, const TRect& r);

// A focus ring that a projector shows from the back row, round the outside of a control's box:
// a blue band FocusRingWidth pixels wide between two white ones a pixel wide, each at least that
// many device pixels wide too where the scale is below 1. Whatever the ring borders, one of its
// colours stands out from it by 3:1 at least, and they from each other.
constexpr int FocusRingWidth = 2;
// A blue at 3.6:1 against the window's grey and 3.2:1 against black lines; its white edges
// stand at 4:1 against the live red and far more against black.
constexpr TColor clFocusRing = RGB(0x20, 0x40, 0xFF);
constexpr TColor clFocusRingEdge = RGB(0xFF, 0xFF, 0xFF);
// How far beyond the box the ring reaches at a scale, and at the smallest scale, 0.5.
int FocusRingReach(double scale);
constexpr int FocusRingLargestReach = 8;
void DrawFocusRing(Painter& p, const TRect& box);
