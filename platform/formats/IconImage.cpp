// Icons drawn by the program's own rasteriser, smoothed, once on black and once on white: the
// two together give each pixel's coverage, its alpha, and its colour.
#include "platform/formats/IconImage.h"

#include <algorithm>
#include <vector>

#include "platform/formats/Compression.h"
#include "platform/formats/SvgPainter.h"
#include "platform/paint/MemoryPainter.h"

namespace {

// The size may be any multiple or fraction of designSize: the painter scales, so the drawing
// itself works in design pixels at every size. It runs once per background and must draw the same
// both times, or the comparison in straight gives wrong alphas.
std::vector<std::uint32_t> drawnOn(TColor background, int size, int designSize, const PictureDrawing& draw) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(size) * size, ImageRaster::Pixel(background));
  MemoryPainter painter(pixels.data(), size, size, size * 4, static_cast<double>(size) / designSize, Edges::Smooth);
  painter.setViewport({0, 0}, {0, 0, designSize, designSize});
  draw(painter);
  return pixels;
}

// Over black a pixel shows alpha × colour, over white that plus (1 − alpha) × white.
std::uint32_t straight(std::uint32_t overBlack, std::uint32_t overWhite) {
  // White minus black is 255 − alpha in each channel; summing the three evens out their rounding.
  // Half-covered red is 0x800000 on black and 0xFF7F7F on white: each difference is 127, the sum
  // 384, alpha 128.
  int alpha = 0;
  for (int shift : {16, 8, 0})
    alpha += 255 - static_cast<int>((overWhite >> shift & 0xFF) - (overBlack >> shift & 0xFF));
  alpha = std::clamp((alpha + 1) / 3, 0, 255);
  // An untouched pixel has no colour to recover, and the division below needs a nonzero alpha.
  if (alpha == 0) return 0;
  std::uint32_t pixel = static_cast<std::uint32_t>(alpha) << 24;
  for (int shift : {16, 8, 0}) {
    const int channel = static_cast<int>(overBlack >> shift & 0xFF);
    // Divides the alpha out again, rounded; rounding can pass 255, hence the limit.
    pixel |= static_cast<std::uint32_t>(std::min(255, (channel * 255 + alpha / 2) / alpha)) << shift;
  }
  return pixel;
}

}  // namespace

TIcon RenderIcon(int size, int designSize, const PictureDrawing& draw) {
  const std::vector<std::uint32_t> black = drawnOn(clBlack, size, designSize, draw);
  const std::vector<std::uint32_t> white = drawnOn(clWhite, size, designSize, draw);
  TIcon icon{size, size, {}};
  icon.Pixels.reserve(black.size());
  for (size_t i = 0; i < black.size(); ++i) icon.Pixels.push_back(straight(black[i], white[i]));
  return icon;
}

// The encoder reads rows straight from the icon's pixels, so the icon must live until it returns.
std::string IconPng(int size, int designSize, const PictureDrawing& draw) {
  const TIcon icon = RenderIcon(size, designSize, draw);
  return EncodePngWithAlpha(size, size, [&](int y) { return icon.Pixels.data() + static_cast<size_t>(y) * size; });
}

std::string IconSvg(int designSize, const PictureDrawing& draw) {
  SvgPainter svg(1, Edges::Smooth);
  svg.setViewport({0, 0}, {0, 0, designSize, designSize});
  draw(svg);
  return svg.finish(designSize, designSize, "");
}
