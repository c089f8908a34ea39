#include "platform/paint/cairo/CairoImagePainter.h"

#include "platform/paint/StrokeGeometry.h"

CairoImagePainter::CairoImagePainter(cairo_surface_t* image, double scale)
    : RasterPainter(cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image),
                    cairo_image_surface_get_width(image), cairo_image_surface_get_height(image), scale),
      image_(image),
      cairo_(image, scale, EdgesAt(scale)) {}

void CairoImagePainter::setViewport(TPoint origin, const TRect& clip) {
  RasterPainter::setViewport(origin, clip);
  cairo_.setViewport(origin, clip);
}

void CairoImagePainter::beforeRasterWrites() {
  if (!cairoDrew_) return;
  cairo_surface_flush(image_);
  cairoDrew_ = false;
}

CairoPainter& CairoImagePainter::cairo() {
  if (rasterWrote_) cairo_surface_mark_dirty(image_);
  rasterWrote_ = false;
  cairoDrew_ = true;
  return cairo_;
}

void CairoImagePainter::libraryEllipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  cairo().ellipse(box, penWidth, pen, fill);
  libraryDrew(raster().deviceRect(GrownBy(box, penWidth)));
}

void CairoImagePainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  cairo().text(topLeft, font, text);
  // Glyphs may reach a little beyond their advance and line height.
  const TextExtent extent = MeasureText(font, text);
  libraryDrew(
      raster().deviceRect({topLeft.X - 2, topLeft.Y - 2, topLeft.X + extent.Width + 2, topLeft.Y + extent.Height + 2}));
}
