#pragma once

#include <cairo.h>

#include "platform/paint/RasterPainter.h"

// The painter on a Cairo image in memory: a window's pixels, the off-screen pixels. Everything
// goes straight into the pixels, as on every target; Cairo only holds them.
class CairoImagePainter : public RasterPainter {
 public:
  // The image stays the caller's and must outlive the painter.
  CairoImagePainter(cairo_surface_t* image, double scale);

 private:
  // Cairo must not keep a stale view of pixels written behind its back.
  void afterRasterWrites() override { cairo_surface_mark_dirty(image_); }

  cairo_surface_t* image_;
};
