/*
 * Fits drawn 0x00RRGGBB pixels to the screen's own layout. OfScreen takes the channel masks from
 * the default visual and the pixel size from the server's list for that depth, or gives a reason
 * when it cannot. Convert then moves each channel under its mask and joins the three.
 */
#include "platform/backend/x11/X11PixelFormat.h"

#include <bit>

namespace {

// An 8-bit channel in a mask's bits: cut to fewer bits, or widened to more by repeating its top
// bits, so that full brightness stays full.
std::uint32_t channel(std::uint32_t value, unsigned long mask) {
  // Without this, the shift for an empty mask would be the type's full width, which is undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  // Full brightness 0xFF gives 0xFF >> 3 = 31 in five bits, and 1020 | 3 = 1023 in ten.
  const std::uint32_t scaled = bits <= 8 ? value >> (8 - bits) : (value << (bits - 8)) | (value >> (16 - bits));
  return static_cast<std::uint32_t>((static_cast<unsigned long>(scaled) << shift) & mask);
}

}  // namespace

std::uint32_t X11PixelFormat::convert(std::uint32_t xrgb) const {
  return channel((xrgb >> 16) & 0xFF, redMask) | channel((xrgb >> 8) & 0xFF, greenMask) |
         channel(xrgb & 0xFF, blueMask);
}

std::optional<X11PixelFormat> X11PixelFormat::OfScreen(Display* display, std::string& why) {
  const int screen = DefaultScreen(display);
  const Visual* visual = DefaultVisual(display, screen);
  const int depth = DefaultDepth(display, screen);
  if (visual->c_class != TrueColor) {
    why = "no TrueColor visual, " + std::to_string(depth) + " bits";
    return std::nullopt;
  }
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bitsPerPixel = 0;
  // A depth that is not listed leaves 0, which is refused below.
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) bitsPerPixel = formats[i].bits_per_pixel;
  if (formats != nullptr) XFree(formats);
  if (bitsPerPixel != 16 && bitsPerPixel != 32) {
    why = "TrueColor of " + std::to_string(depth) + " bits in " + std::to_string(bitsPerPixel) + "-bit pixels";
    return std::nullopt;
  }
  return X11PixelFormat{visual->red_mask, visual->green_mask, visual->blue_mask, bitsPerPixel};
}
