#pragma once

#include <functional>
#include <string>

#include "platform/formats/PictureFormat.h"
#include "platform/paint/Painter.h"

// Draws a picture of width x height logical pixels, starting at (0, 0).
using PictureDrawing = std::function<void(Painter&)>;

// The bytes of a picture file, scale times as large as the picture, written by the program's
// own code, the same on every target: PNG from the program's rasteriser, aliased at scale 1 and
// smooth at any other, as the window draws; SVG in pixel units, its root asking viewers for
// crisp edges at scale 1; PDF on one page of one point per device pixel, vector, with the
// embedded font. SVG and PDF carry the title.
std::string RenderPicture(PictureFormat format, int width, int height, double scale, const std::string& title,
                          const PictureDrawing& draw);
