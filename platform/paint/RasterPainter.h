#pragma once

#include <vector>

#include "platform/paint/DrawnRects.h"
#include "platform/paint/ImageRaster.h"
#include "platform/paint/Painter.h"

// A painter on 32-bit image pixels in memory, the part every target shares: rectangles, lines,
// circles and polygons go straight into the pixels through ImageRaster; text and ellipses that
// are not circles are left to the target's own library. It notes the device rectangles it touched, so that only
// those need reach the screen.
class RasterPainter : public Painter {
 public:
  void setViewport(TPoint origin, const TRect& clip) override;
  double scale() const override { return raster_.scale(); }
  void fillRect(const TRect& r, TColor color) override;
  void line(TPoint from, TPoint to, int width, TColor color) override;
  // Circles through the rasteriser, other ellipses through the library.
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override;

  // The rectangles of device pixels drawn on since the last call, at most a few dozen.
  std::vector<TRect> takeDrawnRects() { return drawn_.take(); }

 protected:
  // Smoothed or not as EdgesAt(scale) says.
  RasterPainter(unsigned char* data, int stride, int width, int height, double scale);

  // The library draws an ellipse that is not a circle, within the viewport.
  virtual void libraryEllipse(const TRect& box, int penWidth, TColor pen, TColor fill) = 0;
  // The library and the rasteriser share the pixels: whatever one of them holds back must reach
  // the pixels before the other one writes.
  virtual void beforeRasterWrites() {}
  virtual void afterRasterWrites() {}

  const ImageRaster& raster() const { return raster_; }
  void noteDrawn(const TRect& device) { drawn_.add(device); }
  // The library drew within the device rectangle, behind the rasteriser's back.
  void libraryDrew(const TRect& device) {
    raster_.wroteBehind(device);
    noteDrawn(device);
  }

 private:
  // Brackets the rasteriser's writes.
  template <class Draw>
  void rasterWrite(const Draw& draw);

  ImageRaster raster_;
  DrawnRects drawn_;
};
