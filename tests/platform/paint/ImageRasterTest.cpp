// The rasteriser's smooth edges: exact areas, the same width everywhere, round circles, and a
// shape drawn again over itself leaving nothing of its earlier colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/paint/ImageRaster.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// An image of white pixels with the rasteriser on it, logical (0, 0) at its corner.
struct Image {
  Image(int width, int height, double scale)
      : width(width),
        height(height),
        pixels(static_cast<size_t>(width) * height, kWhite),
        raster(reinterpret_cast<unsigned char*>(pixels.data()), width * 4, width, height, scale, EdgesAt(scale)) {
    raster.setViewport({0, 0}, {0, 0, 10000, 10000});
  }

  // How much of the device pixel black covers, from its blue channel.
  double covered(int x, int y) const { return 1 - (pixels[static_cast<size_t>(y) * width + x] & 0xFF) / 255.0; }
  double columnSum(int x, int fromY, int toY) const {
    double sum = 0;
    for (int y = fromY; y < toY; ++y) sum += covered(x, y);
    return sum;
  }
  double rowSum(int y, int fromX, int toX) const {
    double sum = 0;
    for (int x = fromX; x < toX; ++x) sum += covered(x, y);
    return sum;
  }
  double total() const { return columnSumAll(); }
  double columnSumAll() const {
    double sum = 0;
    for (int x = 0; x < width; ++x) sum += columnSum(x, 0, height);
    return sum;
  }

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  ImageRaster raster;
};

const std::uint32_t kBlack = ImageRaster::Pixel(clBlack);
const std::uint32_t kRed = ImageRaster::Pixel(clRed);

class SmoothEdges : public ::testing::TestWithParam<double> {};

INSTANTIATE_TEST_SUITE_P(Scales, SmoothEdges, ::testing::Values(1.25, 1.5, 1.684, 2.5));

// Two wires of width 4 across the image, one at a whole-pixel place and one where the scale puts
// its edges inside pixels: the same amount of black across each, wherever it is measured.
TEST_P(SmoothEdges, ParallelWiresAreEquallyThickAcrossTheirWidth) {
  const double s = GetParam();
  struct Pair {
    const char* name;
    TPoint from1, to1, from2, to2;
  };
  const Pair pairs[] = {
      {"horizontal", {10, 20}, {190, 20}, {10, 47}, {190, 47}},
      {"vertical", {20, 10}, {20, 190}, {47, 10}, {47, 190}},
      {"sloped", {10, 10}, {170, 90}, {10, 37}, {170, 117}},
  };
  for (const Pair& p : pairs) {
    Image image(static_cast<int>(200 * s), static_cast<int>(200 * s), s);
    image.raster.line(p.from1, p.to1, 4, kBlack);
    image.raster.line(p.from2, p.to2, 4, kBlack);
    const bool vertical = p.from1.X == p.to1.X;
    const double slope = static_cast<double>(p.to1.Y - p.from1.Y) / (p.to1.X - p.from1.X + (vertical ? 1 : 0));
    // Across a wire along the device pixels' columns (rows for the vertical one): its width,
    // longer by the slope's secant.
    const double expected = 4 * s * (vertical ? 1 : std::sqrt(1 + slope * slope));
    for (const double along : {60.0, 83.7, 111.3}) {
      const int at = static_cast<int>(along * s);
      double first, second;
      if (vertical) {
        first = image.rowSum(at, 0, static_cast<int>(33 * s));
        second = image.rowSum(at, static_cast<int>(33 * s), image.width);
      } else {
        const double split = (p.from1.Y + p.from2.Y) / 2.0 + slope * (along - p.from1.X);
        first = image.columnSum(at, 0, static_cast<int>(split * s));
        second = image.columnSum(at, static_cast<int>(split * s), image.height);
      }
      EXPECT_LT(std::abs(first - second), 0.25) << p.name << " at " << along << ", scale " << s;
      EXPECT_NEAR(first, expected, 0.1) << p.name << " at " << along << ", scale " << s;
    }
  }
}

// A disc's black is its area, and it reaches as far across as down.
TEST_P(SmoothEdges, CirclesAreRound) {
  const double s = GetParam();
  Image image(static_cast<int>(60 * s), static_cast<int>(60 * s), s);
  image.raster.circle({10, 10, 50, 50}, 4, kBlack, kBlack);
  const double radius = (20 + 2) * s;
  EXPECT_NEAR(image.total(), std::numbers::pi * radius * radius, 0.5);
  const int middle = static_cast<int>(30 * s);
  EXPECT_NEAR(image.rowSum(middle, 0, image.width), image.columnSum(middle, 0, image.height), 0.05);
  EXPECT_NEAR(image.rowSum(middle, 0, image.width), 2 * std::sqrt(radius * radius - std::pow(middle + 0.5 - 30 * s, 2)),
              0.1);
}

// A wire turned from red to black, a lever drawn and erased: the pixels are as if the earlier
// shape had never been there, however often it is drawn and from whichever end.
TEST_P(SmoothEdges, AShapeDrawnAgainReplacesItsEarlierColourFringeAndAll) {
  const double s = GetParam();
  const int size = static_cast<int>(80 * s);
  Image once(size, size, s);
  once.raster.circle({10, 10, 26, 26}, 4, kBlack, kBlack);
  once.raster.line({18, 18}, {58, 38}, 4, kBlack);

  Image again(size, size, s);
  again.raster.circle({10, 10, 26, 26}, 4, kRed, kRed);
  again.raster.line({18, 18}, {58, 38}, 4, kRed);
  for (int i = 0; i < 3; ++i) {
    again.raster.circle({10, 10, 26, 26}, 4, kBlack, kBlack);
    again.raster.line({58, 38}, {18, 18}, 4, kBlack);
  }
  EXPECT_EQ(again.pixels, once.pixels);

  // Erased with the background's colour, a lever leaves nothing.
  Image erased(size, size, s);
  erased.raster.line({18, 18}, {58, 38}, 4, kBlack);
  erased.raster.line({18, 18}, {58, 38}, 4, kWhite);
  EXPECT_EQ(erased.pixels, std::vector<std::uint32_t>(erased.pixels.size(), kWhite));
}

// Rectangles end on device pixel edges at every scale, rectangles side by side tile, and the
// lines of a table, one logical pixel thick, are all equally thick.
TEST_P(SmoothEdges, RectanglesAreWholePixelsTileAndHairlinesAreEven) {
  const double s = GetParam();
  Image image(static_cast<int>(40 * s), static_cast<int>(10 * s), s);
  for (int x = 0; x < 40; x += 3) image.raster.rect({x, 0, x + 3, 10}, x % 2 == 0 ? kBlack : kRed);
  for (const std::uint32_t pixel : image.pixels) EXPECT_TRUE(pixel == kBlack || pixel == kRed) << std::hex << pixel;

  Image table(static_cast<int>(60 * s), 4, s);
  for (int x = 1; x < 60; x += 7) table.raster.rect({x, 0, x + 1, 1}, kBlack);
  std::vector<int> widths;
  int run = 0;
  for (int x = 0; x < table.width; ++x) {
    if (table.pixels[x] == kBlack) ++run;
    if (table.pixels[x] != kBlack && run > 0) widths.push_back(std::exchange(run, 0));
  }
  EXPECT_EQ(widths, std::vector<int>(9, static_cast<int>(std::lround(s)))) << "at scale " << s;
}

// A window narrower than the picture cuts its shapes at its right edge: what remains of each is
// the same pixels as in a window wide enough for all of it, insides and all.
TEST_P(SmoothEdges, ShapesCutByTheRightEdgeAreTheWholeShapesLeftPart) {
  const double s = GetParam();
  const TPoint cell[] = {{40, 60}, {170, 60}, {170, 80}, {40, 80}};
  const auto draw = [](Image& image, const TPoint(&polygon)[4]) {
    image.raster.line({10, 12}, {190, 12}, 4, kBlack);
    image.raster.line({30, 24}, {180, 44}, 5, kBlack);
    image.raster.circle({100, 90, 180, 170}, 4, kBlack, kBlack);
    image.raster.polygon(polygon, kBlack);
  };
  const int height = static_cast<int>(180 * s);
  Image whole(static_cast<int>(200 * s), height, s);
  draw(whole, cell);
  for (const int logicalWidth : {61, 97, 120, 133, 151, 177}) {
    Image cut(static_cast<int>(logicalWidth * s), height, s);
    draw(cut, cell);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < cut.width; ++x)
        if (cut.pixels[static_cast<size_t>(y) * cut.width + x] !=
            whole.pixels[static_cast<size_t>(y) * whole.width + x])
          ++wrong;
    EXPECT_EQ(wrong, 0) << "cut at " << cut.width << " device pixels, scale " << s;
  }
}

// At scale 1 nothing is smoothed: every pixel is the shape's or not.
TEST(AliasedEdges, AtScaleOneEveryPixelIsWhollyOneColour) {
  Image image(100, 100, 1);
  image.raster.line({10, 10}, {90, 47}, 4, kBlack);
  image.raster.circle({20, 50, 60, 90}, 4, kRed, kBlack);
  for (const std::uint32_t pixel : image.pixels)
    EXPECT_TRUE(pixel == kBlack || pixel == kRed || pixel == kWhite) << std::hex << pixel;
}

}  // namespace
