#pragma once

#include <vector>

#include "platform/paint/Coverage.h"

// The outlines of the canvas's round shapes in device pixels, for the smoothing rasteriser:
// polygons fine enough that no vertex strays a hundredth of a pixel from the curve, their
// corners placed so that a circle's polygon encloses the circle's own area.

// A circle; a reversed one cuts a hole into what it lies in.
std::vector<DevicePoint> CircleOutline(DevicePoint centre, double radius, bool reversed = false);

// The points less than radius from the segment between the ends: a line with round ends. The
// same from either end.
std::vector<DevicePoint> CapsuleOutline(DevicePoint from, DevicePoint to, double radius);
