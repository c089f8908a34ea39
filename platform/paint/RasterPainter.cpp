/*
 * Turns drawing calls in logical pixels into writes on the caller's 32-bit pixels. Rectangles,
 * lines, circles and polygons go to the ImageRaster, while text and ellipses with unequal sides
 * are worked out here and written straight into the same memory. That second path must clip to the
 * raster's device clip itself and report through wroteBesideRaster, so that the raster learns of
 * pixels changed without it. Both paths share the viewport's origin and note the device rectangle
 * they touched.
 */
#include "platform/paint/RasterPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/GlyphCache.h"
#include "platform/paint/StrokeGeometry.h"
#include "platform/text/TextLayout.h"

namespace {

// Glyphs once rasterised stay for the run: a window draws the same few sizes again and again.
GlyphCache& glyphs() {
  static GlyphCache cache;
  return cache;
}

}  // namespace

RasterPainter::RasterPainter(unsigned char* data, int stride, int width, int height, double scale)
    : RasterPainter(data, stride, width, height, scale, EdgesAt(scale)) {}

RasterPainter::RasterPainter(unsigned char* data, int stride, int width, int height, double scale, Edges edges,
                             TPoint origin)
    : raster_(data, stride, width, height, scale, edges, origin),
      pixels_(reinterpret_cast<std::uint32_t*>(data)),
      pixelsPerRow_(stride / 4),
      pixelsAt_(origin) {}

// The origin is kept here as well because text and aliasedEllipse compute device positions without
// the raster.
void RasterPainter::setViewport(TPoint origin, const TRect& clip) {
  raster_.setViewport(origin, clip);
  origin_ = origin;
}

TextExtent RasterPainter::textExtent(const TFont& font, const std::string& text) const {
  return LayOutText(font, text).extent();
}

void RasterPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  const LaidOutText line = LayOutText(font, text);
  const double s = scale();
  const double pixelsPerUnit = line.pixelsPerUnit() * s;
  const double left = (origin_.X + topLeft.X) * s;
  // The baseline on a whole device pixel keeps the letters' feet sharp.
  const int baseline = static_cast<int>(std::lround((origin_.Y + topLeft.Y + line.ascent()) * s));
  const std::uint32_t rgb = ImageRaster::Pixel(font.Color);
  for (const LaidOutText::Glyph& g : line.glyphs) {
    const double x = left + g.x * pixelsPerUnit;
    // The shift floors a count of quarter pixels to whole ones: 41 quarters give pixel 10. The
    // glyph's coverage gets the unrounded x.
    const int whole = QuarterPixels(x) >> 2;
    blend(glyphs().coverage(*line.face, g.glyph, pixelsPerUnit, x), whole, baseline, rgb);
  }
  const TextExtent extent = line.extent();
  // Letters may reach past their advance box, so two logical pixels are added on each side.
  wroteBesideRaster(
      raster_.deviceRect({topLeft.X - 2, topLeft.Y - 2, topLeft.X + extent.Width + 2, topLeft.Y + extent.Height + 2}));
}

void RasterPainter::blend(const FontFace::Coverage& glyph, int x, int y, std::uint32_t rgb) {
  const TRect& clip = raster_.deviceClip();
  const int left = x + glyph.left, top = y + glyph.top;
  for (int row = std::max(top, clip.Top); row < std::min(top + glyph.height, clip.Bottom); ++row)
    for (int column = std::max(left, clip.Left); column < std::min(left + glyph.width, clip.Right); ++column) {
      // Indexed from the glyph's own corner, so a clipped glyph still reads the right shares.
      const int share = glyph.shares[static_cast<size_t>(row - top) * glyph.width + (column - left)];
      if (share == 0) continue;
      std::uint32_t& under = pixel(column, row);
      std::uint32_t mixed = 0xFF000000u;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int below = static_cast<int>(under >> shift & 0xFF);
        const int over = static_cast<int>(rgb >> shift & 0xFF);
        // Integer division truncates towards zero, so the 127 takes the sign of the difference to
        // round to the nearest. From 200 to 100 at share 128 it is (-12800 - 127) / 255 = -50,
        // giving 150; share 255 gives exactly the new colour.
        mixed |= static_cast<std::uint32_t>(below + ((over - below) * share + (over >= below ? 127 : -127)) / 255)
                 << shift;
      }
      under = mixed;
    }
}

void RasterPainter::aliasedEllipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double s = scale();
  const double cx = (origin_.X + (box.Left + box.Right) / 2.0) * s, cy = (origin_.Y + (box.Top + box.Bottom) / 2.0) * s;
  // With an odd pen the radii shrink by half a pixel: a box 10 wide with pen 1 at scale 1 has rx
  // 4.5, so the ring lies between radii 4 and 5.
  const double o = StrokeOffset(penWidth);
  const double rx = (box.Width() / 2.0 - o) * s, ry = (box.Height() / 2.0 - o) * s, half = penWidth * s / 2;
  // pixel() checks no bounds, so this intersection is what keeps the writes inside the clip.
  const TRect device = Intersect(raster_.deviceRect(GrownBy(box, penWidth)), raster_.deviceClip());
  // Inside an ellipse whose radii are grown or shrunk by the distance: close enough for a pen
  // a few pixels wide.
  auto inside = [&](double x, double y, double by) {
    const double a = (x - cx) / (rx + by), b = (y - cy) / (ry + by);
    // Squaring would hide a negative radius, so a pen that swallows the whole inside needs the
    // sign checks.
    return rx + by > 0 && ry + by > 0 && a * a + b * b < 1;
  };
  for (int y = device.Top; y < device.Bottom; ++y)
    for (int x = device.Left; x < device.Right; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (penWidth > 0 && inside(px, py, half) && !inside(px, py, -half))
        pixel(x, y) = ImageRaster::Pixel(pen);
      else if (inside(px, py, penWidth > 0 ? -half : 0))
        pixel(x, y) = ImageRaster::Pixel(fill);
    }
  wroteBesideRaster(device);
}

void RasterPainter::fillRect(const TRect& r, TColor color) {
  raster_.rect(r, ImageRaster::Pixel(color));
  noteDrawn(raster_.deviceRect(r));
}

void RasterPainter::line(TPoint from, TPoint to, int width, TColor color) {
  raster_.line(from, to, width, ImageRaster::Pixel(color));
  noteDrawn(raster_.deviceRect(GrownBy(LineBounds(from, to), width)));
}

void RasterPainter::ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double o = StrokeOffset(penWidth);
  // A box with no radius left draws and notes nothing, such as one 1 pixel wide with pen 1.
  if (box.Width() / 2.0 - o <= 0 || box.Height() / 2.0 - o <= 0) return;
  if (box.Width() == box.Height())
    raster_.circle(box, penWidth, ImageRaster::Pixel(pen), ImageRaster::Pixel(fill));
  else
    aliasedEllipse(box, penWidth, pen, fill);
  noteDrawn(raster_.deviceRect(GrownBy(box, penWidth)));
}

void RasterPainter::polygon(std::span<const TPoint> corners, TColor color) {
  // PointBounds reads the first corner, so an empty span must leave here.
  if (corners.empty()) return;
  raster_.polygon(corners, ImageRaster::Pixel(color));
  noteDrawn(raster_.deviceRect(PointBounds(corners)));
}
