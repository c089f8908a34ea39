#pragma once

#include <cmath>

// How logical pixels lie on a device's pixels at any scale: logical x lies at device x * scale.
// An edge between two logical pixels falls on the device pixel edge nearest to it, so that
// rectangles side by side tile without gap or overlap at every scale, and a device pixel belongs
// to exactly the logical pixel whose edges enclose it. At a whole-number scale N every logical
// pixel is N x N device pixels.

// The device pixel edge at which a logical pixel edge lies.
inline int DeviceEdge(int logical, double scale) { return static_cast<int>(std::floor(logical * scale + 0.5)); }

// The logical pixel whose device edges enclose the device pixel.
inline int LogicalPixel(int device, double scale) {
  int logical = static_cast<int>(std::floor((device + 0.5) / scale));
  // Floating point may land a hair off at an exact tie; the edges decide.
  while (DeviceEdge(logical, scale) > device) --logical;
  while (DeviceEdge(logical + 1, scale) <= device) ++logical;
  return logical;
}

// How many logical pixels a run of device pixels from 0 reaches into, a last one that it
// covers only in part included.
inline int LogicalExtent(int devicePixels, double scale) {
  return devicePixels <= 0 ? 0 : LogicalPixel(devicePixels - 1, scale) + 1;
}
