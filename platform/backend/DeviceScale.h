#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Geometry.h"

// How many device pixels a logical pixel is wide, and whether the user asked for it by name.
struct ScaleRequest {
  static constexpr int Largest = 4;
  int scale = 1;
  bool explicitly = false;
};

// The first that says something: the option, then GDK_SCALE's value, then Xft.dpi among the
// X resources (divided by 96, halves rounded down), as the desktop's other programs choose.
// Values that make no sense are passed over; the scale stays within 1 to Largest.
ScaleRequest ChooseScale(std::optional<int> option, const char* gdkScale, std::string_view x11Resources);

// A screen's dots per inch as a scale: 96 dpi a step, halves rounded down (144 is 1, 240 is 2).
int ScaleForDpi(double dpi);

// A scale chosen for the user is lowered until a window of the logical extent fits the work
// area; one the user asked for is kept.
int ScaleThatFits(const ScaleRequest& request, TPoint extent, TPoint workArea);
