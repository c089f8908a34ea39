#pragma once

#include <optional>
#include <string>

enum class PictureFormat { Png, Svg, Pdf };

// The format that a file name's extension asks for, in any letter case; none for another one.
std::optional<PictureFormat> PictureFormatFor(const std::string& path);
