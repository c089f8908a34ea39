#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/DrawnRects.h"
#include "platform/paint/ImageRaster.h"
#include "platform/paint/Painter.h"
#include "platform/text/FontFace.h"

// A painter on 32-bit image pixels in memory (0xFFRRGGBB), the same on every target: rectangles,
// lines, circles and polygons through ImageRaster, other ellipses aliased, and text from the
// embedded font's outlines, measured and rasterised by the program's own code, so that the
// letters are the same pixels everywhere. It notes the device rectangles it touched, so that
// only those need reach the screen.
class RasterPainter : public Painter {
 public:
  void setViewport(TPoint origin, const TRect& clip) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;
  TextExtent textExtent(const TFont& font, const std::string& text) const override;
  double scale() const override { return raster_.scale(); }
  void fillRect(const TRect& r, TColor color) override;
  void line(TPoint from, TPoint to, int width, TColor color) override;
  // Circles through the rasteriser, other ellipses through the library.
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override;

  // The rectangles of device pixels drawn on since the last call, at most a few dozen.
  std::vector<TRect> takeDrawnRects() { return drawn_.take(); }

 protected:
  // Smoothed or not as EdgesAt(scale) says, or as asked; the pixels a part of a larger picture
  // that begins at its device pixel origin, as ImageRaster says.
  RasterPainter(unsigned char* data, int stride, int width, int height, double scale);
  RasterPainter(unsigned char* data, int stride, int width, int height, double scale, Edges edges, TPoint origin = {});

  const ImageRaster& raster() const { return raster_; }
  void noteDrawn(const TRect& device) { drawn_.add(device); }
  // Pixels within the device rectangle were written beside the rasteriser.
  void wroteBesideRaster(const TRect& device) {
    raster_.wroteBehind(device);
    noteDrawn(device);
  }

 private:
  // Aliased: a device pixel belongs to the ellipse where its centre lies inside.
  void aliasedEllipse(const TRect& box, int penWidth, TColor pen, TColor fill);
  // Blends the colour over the pixels by the glyph's shares, within the clip.
  void blend(const FontFace::Coverage& glyph, int x, int y, std::uint32_t rgb);
  std::uint32_t& pixel(int x, int y) {
    return pixels_[static_cast<size_t>(y - pixelsAt_.Y) * pixelsPerRow_ + (x - pixelsAt_.X)];
  }

  ImageRaster raster_;
  DrawnRects drawn_;
  std::uint32_t* pixels_;
  int pixelsPerRow_;
  // Where the pixels begin in the picture, in device pixels.
  TPoint pixelsAt_;
  TPoint origin_;
};
