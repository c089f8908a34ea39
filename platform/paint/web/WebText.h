#pragma once

#include <string>

#include "platform/base/Font.h"

// The canvas's CSS font for the font at the scale, in device pixels.
std::string WebCanvasFont(const TFont& font, int scale);
