#include "platform/paint/RasterPainter.h"

#include "platform/paint/StrokeGeometry.h"

RasterPainter::RasterPainter(unsigned char* data, int stride, int width, int height, double scale)
    : raster_(data, stride, width, height, scale, EdgesAt(scale)) {}

void RasterPainter::setViewport(TPoint origin, const TRect& clip) { raster_.setViewport(origin, clip); }

template <class Draw>
void RasterPainter::rasterWrite(const Draw& draw) {
  beforeRasterWrites();
  draw();
  afterRasterWrites();
}

void RasterPainter::fillRect(const TRect& r, TColor color) {
  rasterWrite([&] { raster_.rect(r, ImageRaster::Pixel(color)); });
  noteDrawn(raster_.deviceRect(r));
}

void RasterPainter::line(TPoint from, TPoint to, int width, TColor color) {
  rasterWrite([&] { raster_.line(from, to, width, ImageRaster::Pixel(color)); });
  noteDrawn(raster_.deviceRect(GrownBy(LineBounds(from, to), width)));
}

void RasterPainter::ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double o = StrokeOffset(penWidth);
  if (box.Width() / 2.0 - o <= 0 || box.Height() / 2.0 - o <= 0) return;
  if (box.Width() == box.Height())
    rasterWrite([&] { raster_.circle(box, penWidth, ImageRaster::Pixel(pen), ImageRaster::Pixel(fill)); });
  else
    libraryEllipse(box, penWidth, pen, fill);
  noteDrawn(raster_.deviceRect(GrownBy(box, penWidth)));
}

void RasterPainter::polygon(std::span<const TPoint> corners, TColor color) {
  if (corners.empty()) return;
  rasterWrite([&] { raster_.polygon(corners, ImageRaster::Pixel(color)); });
  noteDrawn(raster_.deviceRect(PointBounds(corners)));
}
