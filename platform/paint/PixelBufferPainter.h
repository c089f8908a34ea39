#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/GlyphCache.h"
#include "platform/paint/RasterPainter.h"

// Pixels in memory, held here, and a painter that draws every shape and every letter itself:
// the shapes through ImageRaster, the text from the embedded font's outlines. Nothing of a
// target's own library is asked, so a picture drawn here has the same pixels on every target.
class PixelBuffer {
 public:
  PixelBuffer(int width, int height, TColor background);
  int width() const { return width_; }
  int height() const { return height_; }
  // A row as 0xFFRRGGBB.
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

 protected:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

class PixelBufferPainter : private PixelBuffer, public RasterPainter {
 public:
  // width x height device pixels, white, at the scale.
  PixelBufferPainter(int width, int height, double scale);

  const PixelBuffer& pixels() const { return *this; }

  void setViewport(TPoint origin, const TRect& clip) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;
  TextExtent textExtent(const TFont& font, const std::string& text) const override;

 private:
  // Aliased: a device pixel belongs to the ellipse where its centre lies inside.
  void libraryEllipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  // Blends the colour over the pixels by the glyph's shares, within the clip.
  void blend(const FontFace::Coverage& glyph, int x, int y, std::uint32_t rgb);

  TPoint origin_;
  GlyphCache glyphs_;
};
