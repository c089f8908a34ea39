#pragma once

#include "platform/base/Color.h"

// Width in logical pixels; lines are solid.
struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};
