#pragma once

#include <cairo.h>

#include "platform/paint/RasterPainter.h"
#include "platform/paint/cairo/CairoPainter.h"

// The painter on a Cairo image in memory: a window's pixels, the off-screen pixels, a PNG.
// Rectangles, lines, circles and polygons go straight into the pixels, many times faster than
// through Cairo's stroker; text and other ellipses through Cairo.
class CairoImagePainter : public RasterPainter {
 public:
  // The image stays the caller's and must outlive the painter.
  CairoImagePainter(cairo_surface_t* image, double scale);

  void setViewport(TPoint origin, const TRect& clip) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;

 private:
  void libraryEllipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void beforeRasterWrites() override;
  void afterRasterWrites() override { rasterWrote_ = true; }
  // Cairo draws next: it must not keep a stale view of pixels written behind its back.
  CairoPainter& cairo();

  cairo_surface_t* image_;
  CairoPainter cairo_;
  bool cairoDrew_ = false;
  bool rasterWrote_ = false;
};
