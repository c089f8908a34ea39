#pragma once

#include <cmath>
#include <map>
#include <tuple>

#include "platform/text/FontFace.h"

// Glyph coverages once rasterised, by face, size and the quarter pixel the glyph starts on:
// a line of text draws each letter from here after its first time.
class GlyphCache {
 public:
  const FontFace::Coverage& coverage(const FontFace& face, int glyph, double pixelsPerUnit, double x);

 private:
  using Key = std::tuple<const FontFace*, int, double, int>;
  std::map<Key, FontFace::Coverage> glyphs_;
};

// Where a glyph starts: the whole pixel, and the quarter within it the coverage was made for.
inline int QuarterPixels(double x) { return static_cast<int>(std::floor(x * 4 + 0.5)); }
