#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/Scaling.h"
#include "platform/paint/MemoryPainter.h"
#include "platform/paint/PixelBufferPainter.h"

namespace {

// The box of the pixels that are not white, in device pixels; empty when there are none.
TRect inked(const PixelBuffer& pixels) {
  TRect box{pixels.width(), pixels.height(), 0, 0};
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      if ((pixels.row(y)[x] & 0xFFFFFF) != 0xFFFFFF)
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
  return box;
}

// Text drawn from the font's outlines lies within the extent the painter measures for it, at
// every scale and wherever it starts, partly outside the picture too.
TEST(PixelBufferPainter, DrawsTextWithinTheExtentItMeasures) {
  const TFont font{.Name = "Arial", .Height = -20, .Color = clBlack, .Style = {fsBold}};
  const std::string text = "Leuchtet nicht – Prüfen";
  for (const double scale : {1.0, 1.5, 2.5}) {
    for (const int left : {10, -30}) {
      SCOPED_TRACE(::testing::Message() << "scale " << scale << ", left " << left);
      PixelBufferPainter painter(DeviceEdge(400, scale), DeviceEdge(60, scale), scale);
      painter.setViewport({0, 0}, {0, 0, 400, 60});
      painter.text({left, 20}, font, text);
      const TextExtent extent = painter.textExtent(font, text);
      ASSERT_GT(extent.Width, 150);
      const TRect ink = inked(painter.pixels());
      ASSERT_FALSE(ink.IsEmpty()) << "no text drawn";
      // A glyph may reach a pixel past its advance and the line's height; no further.
      EXPECT_GE(ink.Left, std::max(0, DeviceEdge(left, scale) - 2));
      EXPECT_LE(ink.Right, DeviceEdge(left + extent.Width, scale) + 2);
      EXPECT_GE(ink.Top, DeviceEdge(20, scale) - 2);
      EXPECT_LE(ink.Bottom, DeviceEdge(20 + extent.Height, scale) + 2);
      EXPECT_GT(ink.Width(), DeviceEdge(extent.Width, scale) / 2) << "most of the line drawn";
    }
  }
}

}  // namespace

namespace {

// A window keeps pixels for the part of its client area that the program draws: drawn there,
// every shape, letter and fill shows the very pixels it would in pixels of the whole client area.
TEST(MemoryPainter, APartOfThePictureShowsThePixelsOfTheWhole) {
  const TFont font{.Name = "Arial", .Height = -18, .Color = clBlack, .Style = {}};
  const auto draw = [&](Painter& p) {
    p.setViewport({3, 5}, {0, 0, 300, 200});
    p.fillRect({0, 0, 300, 200}, clSilver);
    p.fillRect({41, 17, 97, 18}, clBlack);
    p.line({10, 12}, {290, 150}, 4, clRed);
    p.ellipse({60, 40, 140, 120}, 4, clBlack, clYellow);
    p.ellipse({150, 30, 250, 80}, 2, clBlack, clWhite);
    const TPoint corners[] = {{200, 100}, {280, 110}, {230, 190}};
    p.polygon(corners, clBlack);
    p.text({20, 150}, font, "Leuchtet nicht – Prüfen");
  };
  for (const double scale : {1.0, 1.25, 1.684, 2.5}) {
    SCOPED_TRACE(::testing::Message() << "scale " << scale);
    const int width = DeviceEdge(303, scale), height = DeviceEdge(205, scale);
    std::vector<std::uint32_t> whole(static_cast<size_t>(width) * height, 0);
    MemoryPainter all(whole.data(), width, height, width * 4, scale);
    draw(all);
    const TRect part{37, 23, width - 19, height - 11};
    std::vector<std::uint32_t> pixels(static_cast<size_t>(part.Width()) * part.Height(), 0);
    MemoryPainter some(pixels.data(), part.Width(), part.Height(), part.Width() * 4, scale, {part.Left, part.Top});
    draw(some);
    int differing = 0;
    for (int y = part.Top; y < part.Bottom; ++y)
      for (int x = part.Left; x < part.Right; ++x)
        differing += pixels[static_cast<size_t>(y - part.Top) * part.Width() + (x - part.Left)] !=
                     whole[static_cast<size_t>(y) * width + x];
    EXPECT_EQ(differing, 0);
    // What it notes as drawn lies in the picture's pixels, within the part.
    for (const TRect& r : some.takeDrawnRects()) EXPECT_EQ(Intersect(r, part), r);
  }
}

}  // namespace
