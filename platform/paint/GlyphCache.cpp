/*
 * Rasterises a glyph on first request and returns the stored coverage afterwards.
 */
#include "platform/paint/GlyphCache.h"

#include <cmath>

const FontFace::Coverage& GlyphCache::coverage(const FontFace& face, int glyph, double pixelsPerUnit, double x) {
  // Keeps the remainder within 0 to 3: x = -0.25 gives -1, then 3.
  const int quarter = ((QuarterPixels(x) % 4) + 4) % 4;
  const Key key{&face, glyph, pixelsPerUnit, quarter};
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) found = glyphs_.emplace(key, face.rasterise(glyph, pixelsPerUnit, quarter / 4.0)).first;
  return found->second;
}
