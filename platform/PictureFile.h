#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Painter.h"

enum class PictureFormat { Png, Svg, Pdf };

// The format that a file name's extension asks for, in any letter case; none for another one.
std::optional<PictureFormat> PictureFormatFor(const std::string& path);

// Draws a picture of width x height logical pixels, starting at (0, 0).
using PictureDrawing = std::function<void(Painter&)>;

// The bytes of a picture file, scale times as large as the picture: PNG; SVG in pixel units,
// its root asking viewers for crisp edges; PDF on one page of one point per pixel, vector and
// with its fonts embedded.
std::string RenderPicture(PictureFormat format, int width, int height, int scale, const PictureDrawing& draw);
