#pragma once

#include "circuit/TwoWayRules.h"
#include "platform/canvas/Canvas.h"

// The two changeover switches, each on its own 60 x 60 canvas, coloured by the positions.
void DrawLeftSwitch(TCanvas& c, const TwoWayScene& scene);
void DrawRightSwitch(TCanvas& c, const TwoWayScene& scene);
