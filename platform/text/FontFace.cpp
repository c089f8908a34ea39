/*
 * Reads the embedded fonts through stb_truetype, one face for regular and one for bold, each
 * parsed once on first use. Metrics, advances, kerning and outlines are in the font's own units;
 * rasterise alone takes a scale and gives pixels, with the height stretched by XHeightStretch so
 * that small letters end on a whole pixel.
 */
#include "platform/text/FontFace.h"

// stb_truetype's code, compiled here alone and static, so that what the program does not call
// is left out. It is a library's code as Debian ships it, so its own warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/EmbeddedFonts.h"

struct FontFace::Parsed {
  stbtt_fontinfo info{};
};

const FontFace& FontFace::Regular() {
  static const FontFace face(LiberationSansRegular(), false);
  return face;
}

const FontFace& FontFace::Bold() {
  static const FontFace face(LiberationSansBold(), true);
  return face;
}

const FontFace& FontFace::Of(const TFont& font) { return font.Style.contains(fsBold) ? Bold() : Regular(); }

// stb_truetype keeps a pointer to the file's bytes instead of copying them, so they must outlive
// the face.
FontFace::FontFace(std::span<const unsigned char> file, bool bold)
    : file_(file), bold_(bold), parsed_(std::make_unique<Parsed>()) {
  // The file is compiled in: a face that cannot be read is a broken build.
  if (stbtt_InitFont(&parsed_->info, file_.data(), 0) == 0) throw std::logic_error("the embedded font is unreadable");
  postScriptName_ = bold ? "LiberationSans-Bold" : "LiberationSans";
  // The scale for an em of one pixel is 1 / unitsPerEm, so its inverse, rounded, gives the whole
  // number back: 1/2048 gives 2048.
  unitsPerEm_ = static_cast<int>(std::lround(1 / stbtt_ScaleForMappingEmToPixels(&parsed_->info, 1)));
  int lineGap = 0;
  stbtt_GetFontVMetrics(&parsed_->info, &ascent_, &descent_, &lineGap);
  // stb_truetype counts the descent as negative below the baseline; the face keeps it as a
  // positive depth.
  descent_ = -descent_;
  int left = 0, bottom = 0, right = 0;
  // Only the box's top is wanted, for H and x alike; the other three values are overwritten and
  // dropped.
  stbtt_GetCodepointBox(&parsed_->info, 'H', &left, &bottom, &right, &capHeight_);
  stbtt_GetCodepointBox(&parsed_->info, 'x', &left, &bottom, &right, &xHeight_);
  stbtt_GetFontBoundingBox(&parsed_->info, &box_.left, &box_.bottom, &box_.right, &box_.top);
}

// Defaulted here, where Parsed is complete, as unique_ptr needs to delete it.
FontFace::~FontFace() = default;

// A character that the font lacks gives glyph 0.
int FontFace::glyphOf(char32_t c) const { return stbtt_FindGlyphIndex(&parsed_->info, static_cast<int>(c)); }

int FontFace::advance(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&parsed_->info, glyph, &advance, &bearing);
  return advance;
}

int FontFace::kerning(int first, int second) const { return stbtt_GetGlyphKernAdvance(&parsed_->info, first, second); }

double XHeightStretch(int xHeight, double pixelsPerUnit) {
  const double height = xHeight * pixelsPerUnit;
  // An x-height of 5.6 pixels is rounded to 6, a stretch of about 1.07; one of 0.4 is raised to 1,
  // a stretch of 2.5. A height of zero would divide by zero and gives 1.
  return height > 0 ? std::max(1.0, std::round(height)) / height : 1;
}

FontFace::Coverage FontFace::rasterise(int glyph, double pixelsPerUnit, double shift) const {
  const auto scale = static_cast<float>(pixelsPerUnit);
  const auto scaleY = static_cast<float>(pixelsPerUnit * XHeightStretch(xHeight_, pixelsPerUnit));
  const auto shiftX = static_cast<float>(shift);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The box must be taken with the same scales and shift as the drawing below, or the glyph would
  // not fit its bitmap.
  stbtt_GetGlyphBitmapBoxSubpixel(&parsed_->info, glyph, scale, scaleY, shiftX, 0, &x0, &y0, &x1, &y1);
  Coverage coverage{x0, y0, x1 - x0, y1 - y0, {}};
  // A glyph without an outline, such as the space, has an empty box and nothing to draw.
  if (coverage.width <= 0 || coverage.height <= 0) return {};
  coverage.shares.assign(static_cast<size_t>(coverage.width) * coverage.height, 0);
  stbtt_MakeGlyphBitmapSubpixel(&parsed_->info, coverage.shares.data(), coverage.width, coverage.height, coverage.width,
                                scale, scaleY, shiftX, 0, glyph);
  return coverage;
}

std::vector<FontFace::OutlinePiece> FontFace::outline(int glyph) const {
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&parsed_->info, glyph, &vertices);
  std::vector<OutlinePiece> pieces;
  pieces.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    // TrueType outlines, as Liberation Sans has, are quadratic: stb_truetype gives no cubic ones.
    const OutlinePiece::Kind kind = v.type == STBTT_vmove   ? OutlinePiece::Move
                                    : v.type == STBTT_vline ? OutlinePiece::Line
                                                            : OutlinePiece::Curve;
    // The point cx, cy is the curve's control point and has a meaning only for a Curve.
    pieces.push_back({kind, v.x, v.y, v.cx, v.cy});
  }
  // stb_truetype allocated the vertices, so they go back to it once the pieces are copied.
  stbtt_FreeShape(&parsed_->info, vertices);
  return pieces;
}
