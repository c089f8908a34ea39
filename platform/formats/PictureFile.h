#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/formats/PictureFormat.h"
#include "platform/paint/Painter.h"

// A picture file that could not be made: what() is the drawing library's reason.
class PictureNotMade : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A build without picture files: every function below throws it.
class PicturesUnavailable : public std::runtime_error {
 public:
  PicturesUnavailable() : std::runtime_error("picture files are not available in this build") {}
};

// Draws a picture of width x height logical pixels, starting at (0, 0).
using PictureDrawing = std::function<void(Painter&)>;

// The bytes of a picture file, scale times as large as the picture: PNG, aliased at scale 1 and
// smooth at any other, as the window draws; SVG in pixel units, its root asking viewers for crisp
// edges; PDF on one page of one point per pixel, vector and with its fonts embedded. Throws
// PictureNotMade.
std::string RenderPicture(PictureFormat format, int width, int height, double scale, const PictureDrawing& draw);
