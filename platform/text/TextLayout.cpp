#include "platform/text/TextLayout.h"

#include <cmath>
#include <cstdlib>

#include "platform/text/Utf8.h"

TextExtent LaidOutText::extent() const {
  const double height = (face->ascent() + face->descent()) * pixelsPerUnit();
  // Rounded to a thousandth first: an advance that lands on a whole pixel must not become the
  // next one by a rounding error.
  auto up = [](double pixels) { return static_cast<int>(std::ceil(std::round(pixels * 1000) / 1000)); };
  return {up(advance * pixelsPerUnit()), up(height)};
}

LaidOutText LayOutText(const TFont& font, const std::string& text) {
  LaidOutText line;
  line.face = &FontFace::Of(font);
  line.size = std::abs(font.Height);
  int previous = -1;
  for (const char32_t c : DecodeUtf8(text)) {
    const int glyph = line.face->glyphOf(c);
    const int kerning = previous >= 0 ? line.face->kerning(previous, glyph) : 0;
    line.advance += kerning;
    line.glyphs.push_back({c, glyph, line.advance, kerning});
    line.advance += line.face->advance(glyph);
    previous = glyph;
  }
  return line;
}
