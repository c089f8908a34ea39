#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Geometry.h"

// How many device pixels wide a logical pixel is, any real number from Smallest to Largest, and
// whether the user asked for it by name.
struct ScaleRequest {
  static constexpr double Smallest = 0.5;
  static constexpr double Largest = 8;
  double scale = 1;
  bool explicitly = false;
};

// The first that says something: the option, then GDK_SCALE's value (a whole number), then
// Xft.dpi among the X resources (divided by 96 as it is: 120 dpi is 1.25), as the desktop's other
// programs choose. Values that make no sense are passed over. The option is kept within Smallest
// to Largest; a scale from the desktop is at least 1.
ScaleRequest ChooseScale(std::optional<double> option, const char* gdkScale, std::string_view x11Resources);

// A screen's dots per inch as a scale: 96 dpi is 1, 144 is 1.5; at least 1, at most Largest.
double ScaleForDpi(double dpi);

// A scale chosen for the user is lowered until a window of the logical extent fits the work
// area, though not below 1; one the user asked for is kept.
double ScaleThatFits(const ScaleRequest& request, TPoint extent, TPoint workArea);

// The largest scale at which the logical extent fits into the device pixels of the area, within
// Smallest to Largest.
double FittingScale(TPoint extent, TPoint deviceArea);

// The zoom keys' steps, as a browser zooms: 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4. In: the next step
// above the scale; out: the next below; at either end the scale stays.
double ZoomedIn(double scale);
double ZoomedOut(double scale);
