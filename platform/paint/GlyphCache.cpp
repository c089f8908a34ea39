/*
 * Finds a glyph's coverage by size, then by glyph and quarter pixel, and rasterises it on a miss.
 * The size in use moves to the list's front, so the one at the back is dropped when the list is
 * full.
 */
#include "platform/paint/GlyphCache.h"

#include <algorithm>
#include <cmath>

const FontFace::Coverage& GlyphCache::coverage(const FontFace& face, int glyph, double pixelsPerUnit, double x) {
  const SizeKey sizeKey{&face, pixelsPerUnit};
  auto size = std::find_if(sizes_.begin(), sizes_.end(), [&](const Size& s) { return s.key == sizeKey; });
  if (size == sizes_.end()) {
    if (sizes_.size() == kMostSizes) sizes_.pop_back();
    sizes_.push_front({sizeKey, {}});
  } else if (size != sizes_.begin()) {
    sizes_.splice(sizes_.begin(), sizes_, size);
  }
  auto& glyphs = sizes_.front().glyphs;
  // The second modulo brings negative positions into 0 to 3: x = -0.25 gives -1, then quarter 3.
  const int quarter = ((QuarterPixels(x) % 4) + 4) % 4;
  const GlyphKey key{glyph, quarter};
  auto found = glyphs.find(key);
  if (found == glyphs.end()) found = glyphs.emplace(key, face.rasterise(glyph, pixelsPerUnit, quarter / 4.0)).first;
  return found->second;
}
