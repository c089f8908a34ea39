#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Font.h"

// One face of the program's embedded font: its metrics, its glyphs' advances and kerning, and
// their outlines as coverage, in the font's units unless said otherwise. Read straight from
// the TrueType file by stb_truetype, so that every target measures and draws it alike.
// How much taller (above 1) or shorter letters are drawn so that the x-height, at pixels per
// font unit, falls on a whole pixel: the light vertical hinting of small text, which larger
// text hardly notices.
double XHeightStretch(int xHeight, double pixelsPerUnit);

class FontFace {
 public:
  // Bold for a bold font, regular for any other; the faces live as long as the program.
  static const FontFace& Of(const TFont& font);
  static const FontFace& Regular();
  static const FontFace& Bold();

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The TrueType file.
  std::span<const unsigned char> file() const { return file_; }
  // The name the file gives its family and style, as PostScript writes it: LiberationSans-Bold.
  const std::string& postScriptName() const { return postScriptName_; }
  bool bold() const { return bold_; }

  int unitsPerEm() const { return unitsPerEm_; }
  // Above and below the baseline, both positive.
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  // The top of the capital H, and of the small x.
  int capHeight() const { return capHeight_; }
  int xHeight() const { return xHeight_; }
  // The box around every glyph: left, bottom, right, top with y upwards.
  struct Box {
    int left, bottom, right, top;
  };
  Box boundingBox() const { return box_; }

  // The glyph that shows a code point; 0, the missing glyph's box, where the cut has none.
  int glyphOf(char32_t c) const;
  int advance(int glyph) const;
  // How much closer (negative) or further apart the second glyph stands after the first.
  int kerning(int first, int second) const;

  // A glyph's coverage at pixels per font unit, its origin shifted right by a fraction of a
  // pixel (0 to 1): 8-bit shares row by row, and where the first one lies from the origin on the
  // baseline (y downwards). Drawn a little taller or shorter where that puts the x-height on a
  // whole pixel, so that small letters keep sharp tops (XHeightStretch).
  struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::basic_string<unsigned char> shares;
  };
  Coverage rasterise(int glyph, double pixelsPerUnit, double shift) const;

  // A glyph's outline in the font's units (y upwards): closed contours of straight and
  // quadratic pieces, each piece ending at (x, y), a curve bending towards (controlX, controlY).
  struct OutlinePiece {
    enum Kind { Move, Line, Curve } kind;
    int x, y, controlX, controlY;
  };
  std::vector<OutlinePiece> outline(int glyph) const;

 private:
  struct Parsed;
  FontFace(std::span<const unsigned char> file, bool bold);

  std::span<const unsigned char> file_;
  bool bold_;
  std::unique_ptr<Parsed> parsed_;
  std::string postScriptName_;
  int unitsPerEm_ = 0;
  int ascent_ = 0;
  int descent_ = 0;
  int capHeight_ = 0;
  int xHeight_ = 0;
  Box box_{};
};
