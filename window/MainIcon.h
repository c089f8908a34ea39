#pragma once

#include "platform/Icon.h"

// The program's icon: a lit lamp on its wires, 32 x 32 pixels in the 16 standard colours, each
// pixel a square of scale x scale at a larger scale.
TIcon MainIcon(int scale = 1);
