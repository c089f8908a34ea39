#pragma once

#include <string>
#include <vector>

#include "e2e/Desktop.h"

// What the off-screen window shows at a client size of WIDTH x HEIGHT device pixels and a scale,
// drawn by desktop_window_png after its further options (--events, --positions): what the real
// window must show to the pixel.
Picture OffscreenWindowPicture(int width, int height, double scale, const std::vector<std::string>& options = {});
