#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/Scaling.h"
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
