#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/RasterPainter.h"

// The painter in the browser, on 32-bit pixels in memory that the page's canvas shows.
// Rectangles, lines, circles and polygons go through the rasteriser, as on every target; text
// is drawn by the canvas 2D context onto a copy of the pixels beneath it and copied back. Lacks:
// ellipses that are not circles, which nothing on the web draws (they are left out).
class WebPainter : public RasterPainter {
 public:
  // The pixels stay the caller's and must outlive the painter.
  WebPainter(std::uint32_t* pixels, int width, int height, double scale);

  void text(TPoint topLeft, const TFont& font, const std::string& text) override;

 private:
  void libraryEllipse(const TRect&, int, TColor, TColor) override {}

  std::uint32_t* pixels_;
  int width_;
  // The bytes beneath a text while the canvas draws it.
  std::vector<unsigned char> textBytes_;
};
