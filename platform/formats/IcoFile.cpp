/*
 * Writes the icon file as two strings that grow side by side: a directory with one 16-byte entry
 * per icon, and the images in the same order. Each image is built first, because its entry needs
 * the size and the running offset.
 */
#include "platform/formats/IcoFile.h"

#include <cstdint>

namespace {

void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// BITMAPINFOHEADER, the colour rows bottom-up as BGRA, then the AND mask, a bit a pixel.
std::string image(const TIcon& icon) {
  std::string out;
  put32(out, 40);
  put32(out, icon.Width);
  put32(out, icon.Height * 2);  // colours and mask together
  put16(out, 1);
  put16(out, 32);
  for (int i = 0; i < 6; ++i) put32(out, 0);
  for (int y = icon.Height - 1; y >= 0; --y)
    for (int x = 0; x < icon.Width; ++x) put32(out, icon.Pixels[y * icon.Width + x]);
  // Mask rows fill whole 32-bit words: 32 pixels take 4 bytes, 48 take 8.
  const int maskRowBytes = (icon.Width + 31) / 32 * 4;
  for (int y = icon.Height - 1; y >= 0; --y) {
    std::string row(maskRowBytes, '\0');
    // A set bit marks a fully transparent pixel, the leftmost in the highest bit.
    for (int x = 0; x < icon.Width; ++x)
      if ((icon.Pixels[y * icon.Width + x] >> 24) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    out += row;
  }
  return out;
}

}  // namespace

std::string IcoFile(const std::vector<TIcon>& icons) {
  std::string header, images;
  put16(header, 0);
  put16(header, 1);
  put16(header, static_cast<std::uint16_t>(icons.size()));
  // Offsets count from the file's start: with two icons the first image is at 38.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(icons.size());
  for (const TIcon& icon : icons) {
    const std::string data = image(icon);
    // A byte cannot hold 256, so 0 stands for it.
    header.push_back(static_cast<char>(icon.Width >= 256 ? 0 : icon.Width));
    header.push_back(static_cast<char>(icon.Height >= 256 ? 0 : icon.Height));
    header.push_back(0);
    header.push_back(0);
    put16(header, 1);
    put16(header, 32);
    put32(header, static_cast<std::uint32_t>(data.size()));
    put32(header, offset);
    offset += static_cast<std::uint32_t>(data.size());
    images += data;
  }
  return header + images;
}
