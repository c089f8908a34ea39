/*
 * Encodes the whole picture in memory, then writes it with one call.
 */
#include "platform/formats/PngFile.h"

#include <cstdio>

#include "platform/formats/Compression.h"

bool WritePng(const std::string& path, int width, int height, const std::function<const std::uint32_t*(int)>& row) {
  const std::string png = EncodePng(width, height, row);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // fclose comes first, so that a short write still closes the file.
  return std::fclose(file) == 0 && written;
}
