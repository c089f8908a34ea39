/*
 * Holds the colour for filling shapes, white until set otherwise.
 */
#pragma once

#include "platform/Color.h"

struct TBrush {
  TColor Color = clWhite;
};
