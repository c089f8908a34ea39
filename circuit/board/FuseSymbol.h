#pragma once

#include "platform/canvas/Canvas.h"

// The wiring board's fuse F1, which lies in the cell's lead: an upright rectangle with the
// fuse's wire through it, broken where it has tripped; red while current flows through it.
// Named F1 beside it. The canvas keeps its pen, brush and font as they were.
void DrawFuse(TCanvas& c, TPoint centre, bool tripped, bool live);
// Where it stands beside the cell.
TPoint FusePlace(TPoint cell);
// The room it takes there, with its wire's ends and its name, which no wire of the board crosses.
TRect FuseBox(TPoint cell);
