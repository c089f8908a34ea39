// The glyph cache holds the sizes a window draws now, not every size it ever drew.
#include <gtest/gtest.h>

#include "platform/paint/GlyphCache.h"

namespace {

TEST(GlyphCache, HoldsTheSizesDrawnLatelyAndDrawsEvenAnEvictedOneRight) {
  GlyphCache cache;
  const FontFace& face = FontFace::Regular();
  const auto sizeAt = [&](int step) { return (0.5 + step * 0.25) * 18.0 / face.unitsPerEm(); };
  // A glyph in each size that zooming through every step and presenting on many screens makes.
  for (int step = 0; step < 40; ++step) cache.coverage(face, 36, sizeAt(step), 0.25 * step);
  EXPECT_EQ(cache.sizes(), GlyphCache::kMostSizes);
  // A size used all along stays; one that went comes back as it was.
  for (int step = 0; step < 40; ++step) {
    cache.coverage(face, 36, sizeAt(0), 0);
    cache.coverage(face, 36, sizeAt(step), 0);
  }
  EXPECT_EQ(cache.sizes(), GlyphCache::kMostSizes);
  const FontFace::Coverage& again = cache.coverage(face, 36, sizeAt(1), 0.5);
  const FontFace::Coverage fresh = face.rasterise(36, sizeAt(1), 0.5);
  EXPECT_EQ(again.shares, fresh.shares);
  EXPECT_EQ(again.width, fresh.width);
  EXPECT_GT(fresh.width, 0);
}

}  // namespace
