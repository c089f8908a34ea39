#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/Icon.h"
#include "platform/formats/PictureFile.h"

// Icons: a drawing on a square of designSize logical pixels, smoothed, on a transparent
// background, brought to any size.
TIcon RenderIcon(int size, int designSize, const PictureDrawing& draw);
std::string IconPng(int size, int designSize, const PictureDrawing& draw);
// Vector, designSize pixels square.
std::string IconSvg(int designSize, const PictureDrawing& draw);
