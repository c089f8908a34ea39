#pragma once

#include <string>
#include <vector>

#include "platform/base/Font.h"
#include "platform/text/FontFace.h"

// One line of text set in the embedded font at the font's size: each glyph where its advance
// and the kerning put it. The same on every target.
struct LaidOutText {
  struct Glyph {
    char32_t character;
    int glyph;
    // From the start of the line, in the font's units.
    int x;
    // The kerning before it, in the font's units.
    int kerning;
  };

  const FontFace* face = nullptr;
  // Pixels per em: the font's height, which below zero leaves out the internal leading, and
  // Liberation Sans is drawn with none.
  double size = 0;
  std::vector<Glyph> glyphs;
  // The advance of the whole line, in the font's units.
  int advance = 0;

  double pixelsPerUnit() const { return size / face->unitsPerEm(); }
  // From the line's top to its baseline, in pixels.
  double ascent() const { return face->ascent() * pixelsPerUnit(); }
  // Whole pixels, as every painter measures: the advance and the height from ascent to descent,
  // both rounded up.
  TextExtent extent() const;
};

LaidOutText LayOutText(const TFont& font, const std::string& text);
