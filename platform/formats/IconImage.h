#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/Icon.h"
#include "platform/formats/PictureFile.h"

// An icon that could not be made: what() is the drawing library's reason.
class PictureNotMade : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Icons: a drawing on a square of designSize logical pixels, smoothed, on a transparent
// background, brought to any size.
TIcon RenderIcon(int size, int designSize, const PictureDrawing& draw);
std::string IconPng(int size, int designSize, const PictureDrawing& draw);
// Vector, designSize pixels square.
std::string IconSvg(int designSize, const PictureDrawing& draw);
