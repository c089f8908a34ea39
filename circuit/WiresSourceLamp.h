#pragma once

#include "circuit/TwoWayRules.h"
#include "platform/canvas/Canvas.h"

// The traveller wires from the left switch's contacts to the right switch's; (X1, Y1) and
// (X2, Y2) are the switch boxes' top-left corners in the canvas's coordinates.
void DrawTravellerWires(TCanvas& c, int X1, int Y1, int X2, int Y2, const TwoWayScene& scene);
// The supply loop with the source, and the lamp with centre (X, Y) and radius R over it.
void DrawSupplyLoopAndLamp(TCanvas& c, int X, int Y, int R, const TwoWayScene& scene);
// While the current is hidden: a grey disc with a question mark over the lamp, in the lamp's own
// outline, so that drawing the lamp again covers it whole.
void CoverLamp(TCanvas& c, int X, int Y, int R);
