#include "platform/paint/PixelBufferPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/StrokeGeometry.h"
#include "platform/text/TextLayout.h"

PixelBuffer::PixelBuffer(int width, int height, TColor background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, ImageRaster::Pixel(background)) {}

PixelBufferPainter::PixelBufferPainter(int width, int height, double scale)
    : PixelBuffer(width, height, clWhite),
      RasterPainter(reinterpret_cast<unsigned char*>(pixels_.data()), width * 4, width, height, scale) {}

void PixelBufferPainter::setViewport(TPoint origin, const TRect& clip) {
  RasterPainter::setViewport(origin, clip);
  origin_ = origin;
}

TextExtent PixelBufferPainter::textExtent(const TFont& font, const std::string& text) const {
  return LayOutText(font, text).extent();
}

void PixelBufferPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  const LaidOutText line = LayOutText(font, text);
  const double s = scale();
  const double pixelsPerUnit = line.pixelsPerUnit() * s;
  const double left = (origin_.X + topLeft.X) * s;
  // The baseline on a whole device pixel keeps the letters' feet sharp.
  const int baseline = static_cast<int>(std::lround((origin_.Y + topLeft.Y + line.ascent()) * s));
  const std::uint32_t rgb = ImageRaster::Pixel(font.Color);
  for (const LaidOutText::Glyph& g : line.glyphs) {
    const double x = left + g.x * pixelsPerUnit;
    const int whole = QuarterPixels(x) >> 2;
    blend(glyphs_.coverage(*line.face, g.glyph, pixelsPerUnit, x), whole, baseline, rgb);
  }
  const TextExtent extent = line.extent();
  libraryDrew(
      raster().deviceRect({topLeft.X - 2, topLeft.Y - 2, topLeft.X + extent.Width + 2, topLeft.Y + extent.Height + 2}));
}

void PixelBufferPainter::blend(const FontFace::Coverage& glyph, int x, int y, std::uint32_t rgb) {
  const TRect& clip = raster().deviceClip();
  const int left = x + glyph.left, top = y + glyph.top;
  for (int row = std::max(top, clip.Top); row < std::min(top + glyph.height, clip.Bottom); ++row) {
    std::uint32_t* pixels = pixels_.data() + static_cast<size_t>(row) * width_;
    for (int column = std::max(left, clip.Left); column < std::min(left + glyph.width, clip.Right); ++column) {
      const int share = glyph.shares[static_cast<size_t>(row - top) * glyph.width + (column - left)];
      if (share == 0) continue;
      std::uint32_t mixed = 0xFF000000u;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int under = static_cast<int>(pixels[column] >> shift & 0xFF);
        const int over = static_cast<int>(rgb >> shift & 0xFF);
        mixed |= static_cast<std::uint32_t>(under + ((over - under) * share + (over >= under ? 127 : -127)) / 255)
                 << shift;
      }
      pixels[column] = mixed;
    }
  }
}

void PixelBufferPainter::libraryEllipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double s = scale();
  const double cx = (origin_.X + (box.Left + box.Right) / 2.0) * s, cy = (origin_.Y + (box.Top + box.Bottom) / 2.0) * s;
  const double o = StrokeOffset(penWidth);
  const double rx = (box.Width() / 2.0 - o) * s, ry = (box.Height() / 2.0 - o) * s, half = penWidth * s / 2;
  const TRect device = Intersect(raster().deviceRect(GrownBy(box, penWidth)), raster().deviceClip());
  // Inside an ellipse whose radii are grown or shrunk by the distance: close enough for a pen
  // a few pixels wide.
  auto inside = [&](double x, double y, double by) {
    const double a = (x - cx) / (rx + by), b = (y - cy) / (ry + by);
    return rx + by > 0 && ry + by > 0 && a * a + b * b < 1;
  };
  for (int y = device.Top; y < device.Bottom; ++y)
    for (int x = device.Left; x < device.Right; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (penWidth > 0 && inside(px, py, half) && !inside(px, py, -half))
        pixels_[static_cast<size_t>(y) * width_ + x] = ImageRaster::Pixel(pen);
      else if (inside(px, py, penWidth > 0 ? -half : 0))
        pixels_[static_cast<size_t>(y) * width_ + x] = ImageRaster::Pixel(fill);
    }
  libraryDrew(device);
}
