#pragma once

#include <cmath>
#include <cstddef>
#include <list>
#include <map>
#include <tuple>

#include "platform/text/FontFace.h"

// Glyph coverages once rasterised, by face, size and the quarter pixel the glyph starts on:
// a line of text draws each letter from here after its first time. Every zoom step and every
// screen that the picture is fitted to brings sizes of its own: beyond as many as a window's
// texts use at two scales, the size drawn least lately goes.
class GlyphCache {
 public:
  static constexpr std::size_t kMostSizes = 12;

  const FontFace::Coverage& coverage(const FontFace& face, int glyph, double pixelsPerUnit, double x);
  std::size_t sizes() const { return sizes_.size(); }

 private:
  using SizeKey = std::tuple<const FontFace*, double>;
  using GlyphKey = std::tuple<int, int>;
  struct Size {
    SizeKey key;
    std::map<GlyphKey, FontFace::Coverage> glyphs;
  };
  // The sizes, the one drawn last first.
  std::list<Size> sizes_;
};

// Where a glyph starts: the whole pixel, and the quarter within it the coverage was made for.
inline int QuarterPixels(double x) { return static_cast<int>(std::floor(x * 4 + 0.5)); }
