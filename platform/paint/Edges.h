#pragma once

// How shapes meet the device's pixels. Aliased: a logical pixel is covered when its centre lies
// inside the shape and then fills its whole square of device pixels, so that the picture at a
// whole-number scale N is the picture at 1 enlarged N times, pixel for pixel; a shape drawn again
// in another colour covers the same pixels. Smooth: every pixel shows how much of it the shape
// covers, by exact area. Rectangles are never smoothed: their edges lie on device pixel edges.
enum class Edges { Aliased, Smooth };

// The one rule for every target: aliased at scale 1, as the classic desktop draws, smooth at any
// other scale.
inline Edges EdgesAt(double scale) { return scale == 1 ? Edges::Aliased : Edges::Smooth; }
