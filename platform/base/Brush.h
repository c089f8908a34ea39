/*
 * Holds a single colour by value, white until another is set.
 */
#pragma once

#include "platform/base/Color.h"

struct TBrush {
  TColor Color = clWhite;
};
