#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/x11/X11.h"

// How a TrueColor screen keeps a pixel: where each channel's bits lie, and how many bits a pixel
// takes in memory. The window's pixels are drawn as 0x00RRGGBB, 32 bits each, which a screen of
// 24 bits (or 32) shows as they are; for one of 15, 16 or 30 bits they are converted when they
// are sent.
struct X11PixelFormat {
  unsigned long redMask = 0xFF0000;
  unsigned long greenMask = 0xFF00;
  unsigned long blueMask = 0xFF;
  int bitsPerPixel = 32;

  // The format of the screen's default visual; none where it is not TrueColor (a screen of
  // colour maps, 8 bits deep), and why in words for the user.
  static std::optional<X11PixelFormat> OfScreen(Display* display, std::string& why);
  // Whether the drawn pixels are the screen's as they are.
  bool drawnAsIs() const {
    return redMask == 0xFF0000 && greenMask == 0xFF00 && blueMask == 0xFF && bitsPerPixel == 32;
  }
  // A drawn pixel as the screen keeps it.
  std::uint32_t convert(std::uint32_t xrgb) const;
};
