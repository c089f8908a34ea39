/*
 * Copies a rectangle of colour words into a byte image, taking channels by shifts so that the
 * machine's byte order does not matter.
 */
#include "platform/paint/web/WebCanvasBytes.h"

namespace {

unsigned char* byteAt(const CanvasBytesPlace& place, int row) {
  // In an image 10 wide, place (2, 1) and row 3 give pixel 4 * 10 + 2 = 42, byte 168.
  return place.bytes + (static_cast<long>(place.at.Y + row) * place.width + place.at.X) * 4;
}

}  // namespace

void ToCanvasBytes(const std::uint32_t* pixels, int width, const TRect& r, const CanvasBytesPlace& to) {
  for (int row = 0; row < r.Height(); ++row) {
    // Nothing is clipped: the rectangle has to fit both images.
    const std::uint32_t* from = pixels + static_cast<long>(r.Top + row) * width + r.Left;
    unsigned char* bytes = byteAt(to, row);
    for (int x = 0; x < r.Width(); ++x, bytes += 4) {
      bytes[0] = static_cast<unsigned char>(from[x] >> 16);
      bytes[1] = static_cast<unsigned char>(from[x] >> 8);
      bytes[2] = static_cast<unsigned char>(from[x]);
      bytes[3] = 0xFF;
    }
  }
}
