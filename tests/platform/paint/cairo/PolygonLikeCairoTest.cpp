// The rasteriser's polygons are Cairo's aliased fills pixel for pixel, so that the scroll-bar
// arrows are the same on every target as on Linux.
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "platform/paint/ImageRaster.h"
#include "support/cairo/CairoPainter.h"

namespace {

// Room for the largest case: a corner at 8 with the origin at 2 and scale 4 ends at (2 + 8) * 4 =
// 40.
constexpr int kSize = 40;

// The top byte is masked off because RGB24 leaves it unused, so it could differ between equal
// pictures. Rows are reached by the stride, which may be wider than the pixels.
std::vector<std::uint32_t> pixelsOf(cairo_surface_t* image) {
  cairo_surface_flush(image);
  std::vector<std::uint32_t> pixels;
  const unsigned char* data = cairo_image_surface_get_data(image);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(image))[x] &
                       0xFFFFFF);
  return pixels;
}

// The polygon at the scale with its origin at (1, 2), once by Cairo and once by the rasteriser.
void expectSamePixels(const std::vector<TPoint>& corners, int scale) {
  cairo_surface_t* byCairo = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
  {
    CairoPainter painter(byCairo, scale);
    painter.setViewport({1, 2}, {0, 0, kSize, kSize});
    painter.polygon(corners, clRed);
  }
  cairo_surface_t* byRaster = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
  // The rasteriser writes straight into the second surface's memory, so that surface must outlive
  // it.
  ImageRaster raster(cairo_image_surface_get_data(byRaster), cairo_image_surface_get_stride(byRaster), kSize, kSize,
                     scale, Edges::Aliased);
  raster.setViewport({1, 2}, {0, 0, kSize, kSize});
  raster.polygon(corners, ImageRaster::Pixel(clRed));
  // Cairo has to be told that its memory was changed from outside before it uses the surface
  // again.
  cairo_surface_mark_dirty(byRaster);
  EXPECT_EQ(pixelsOf(byRaster), pixelsOf(byCairo));
  cairo_surface_destroy(byCairo);
  cairo_surface_destroy(byRaster);
}

TEST(PolygonLikeCairo, TheScrollBarArrowsAtEveryScale) {
  // With the centre at 4, the arrows' corners stay within 0 to 8.
  const int c = 4;
  const std::array<std::vector<TPoint>, 4> arrows = {{
      {{c + 2, c}, {c - 2, c - 4}, {c - 2, c + 4}},
      {{c - 2, c}, {c + 2, c - 4}, {c + 2, c + 4}},
      {{c, c + 2}, {c - 4, c - 2}, {c + 4, c - 2}},
      {{c, c - 2}, {c - 4, c + 2}, {c + 4, c + 2}},
  }};
  for (int scale = 1; scale <= 4; ++scale)
    for (const auto& arrow : arrows) {
      SCOPED_TRACE("scale " + std::to_string(scale));
      expectSamePixels(arrow, scale);
    }
}

TEST(PolygonLikeCairo, AnyTriangle) {
  // The fixed seed gives the same triangles on every run, so a reported number can be found again.
  // Corners may coincide or lie on one line, which covers triangles without area too.
  std::mt19937 random(7);
  for (int i = 0; i < 500; ++i) {
    std::vector<TPoint> corners;
    for (int k = 0; k < 3; ++k) corners.push_back({static_cast<int>(random() % 9), static_cast<int>(random() % 9)});
    const int scale = 1 + static_cast<int>(random() % 4);
    SCOPED_TRACE("triangle " + std::to_string(i));
    expectSamePixels(corners, scale);
    // Stops at the first differing triangle instead of reporting hundreds.
    if (HasFailure()) return;
  }
}

}  // namespace
