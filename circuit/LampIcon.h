#pragma once

#include "platform/paint/Painter.h"

// The program's icon: a lit lamp in the schematic's symbol on its live wire, drawn on a square
// of IconDesignSize logical pixels.
constexpr int IconDesignSize = 32;
void DrawLampIcon(Painter& p);
