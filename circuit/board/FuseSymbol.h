#pragma once

#include "platform/canvas/Canvas.h"

// The fuse F1, which lies in the cell's lead: an upright rectangle on the line that leaves the
// + plate, with the fuse's wire through it, broken where it has tripped; red while current flows
// through it. Named F1 beside it. The canvas keeps its pen, brush and font as they were.
void DrawFuse(TCanvas& c, TPoint cell, bool tripped, bool live);
// Its middle, below the cell's + plate.
TPoint FusePlace(TPoint cell);
// The room its rectangle and its name take, which no other wire of the board crosses.
TRect FuseBox(TPoint cell);
