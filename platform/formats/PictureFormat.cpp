/*
 * Chooses a picture format by the text after the file name's last dot, compared in lower case.
 */
#include "platform/formats/PictureFormat.h"

#include <cctype>

namespace {

std::string lowerExtension(const std::string& path) {
  const auto dot = path.rfind('.');
  // A dot before a slash belongs to a folder: "a.png/b" has no extension.
  if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos) return {};
  std::string extension = path.substr(dot + 1);
  // tolower is undefined for negative values, hence the unsigned char.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

std::optional<PictureFormat> PictureFormatFor(const std::string& path) {
  const std::string extension = lowerExtension(path);
  if (extension == "png") return PictureFormat::Png;
  if (extension == "svg") return PictureFormat::Svg;
  if (extension == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}
