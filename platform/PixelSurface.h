#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Painter.h"

// An image of 32-bit pixels in memory with a painter that draws on it at a whole-number scale:
// the pixels of the off-screen back-end's windows. The painter is Cairo's on Linux and GDI's
// on Windows; sizes and coordinates here are device pixels.
class PixelSurface {
 public:
  static std::unique_ptr<PixelSurface> Create(int width, int height, int scale);
  virtual ~PixelSurface() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  virtual Painter& painter() = 0;
  // The device rectangles drawn on since the last call.
  virtual std::vector<TRect> takeDrawnRects() = 0;

  // What a pixel shows; -1 outside the image.
  TColor pixel(int x, int y) const;
  // Copies the rectangles from a surface of the same size.
  void copyFrom(const PixelSurface& other, const std::vector<TRect>& rects);
  bool savePng(const std::string& path) const;

 protected:
  PixelSurface(int width, int height) : width_(width), height_(height) {}
  // The first row of pixels as 0x00RRGGBB, after whatever the painter has drawn; the rows
  // follow each other without gaps.
  virtual std::uint32_t* pixels() const = 0;
  // Tells the painter that pixels were written behind its back.
  virtual void written(const TRect&) {}

 private:
  int width_;
  int height_;
};
