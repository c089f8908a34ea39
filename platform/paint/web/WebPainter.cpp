#include "platform/paint/web/WebPainter.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include "platform/paint/web/WebText.h"

namespace {

// Draws the text with its top-left corner at (x, y) onto the pixels of the box (left, top,
// right, bottom), all in device pixels: the box's pixels go to a canvas, the text is drawn
// over them, and the result comes back, so that the smoothed glyphs blend with what lies
// beneath. Pixels are 0xAARRGGBB words in memory, the canvas's RGBA bytes the other way round.
// clang-format off
EM_JS(void, drawTextOnCanvas, (const char* font, const char* text, int rgb, int x, int y, int left, int top,
                               int right, int bottom, unsigned int* pixels, int stride), {
  const width = right - left;
  const height = bottom - top;
  if (!Module.textCanvas) Module.textCanvas = new OffscreenCanvas(1, 1);
  const canvas = Module.textCanvas;
  if (canvas.width < width) canvas.width = width;
  if (canvas.height < height) canvas.height = height;
  const context = canvas.getContext("2d", {willReadFrequently: true});
  const image = context.createImageData(width, height);
  const bytes = image.data;
  for (let row = 0; row < height; ++row)
    for (let column = 0; column < width; ++column) {
      const word = HEAPU32[(pixels >> 2) + (top + row) * stride + left + column];
      const at = (row * width + column) * 4;
      bytes[at] = (word >> 16) & 255;
      bytes[at + 1] = (word >> 8) & 255;
      bytes[at + 2] = word & 255;
      bytes[at + 3] = 255;
    }
  context.putImageData(image, 0, 0);
  context.font = UTF8ToString(font);
  context.textBaseline = "alphabetic";
  context.fillStyle = "rgb(" + (rgb & 255) + "," + ((rgb >> 8) & 255) + "," + ((rgb >> 16) & 255) + ")";
  const string = UTF8ToString(text);
  const ascent = Math.round(context.measureText(string).fontBoundingBoxAscent);
  context.save();
  context.beginPath();
  context.rect(0, 0, width, height);
  context.clip();
  context.fillText(string, x - left, y - top + ascent);
  context.restore();
  const drawn = context.getImageData(0, 0, width, height).data;
  for (let row = 0; row < height; ++row)
    for (let column = 0; column < width; ++column) {
      const at = (row * width + column) * 4;
      HEAPU32[(pixels >> 2) + (top + row) * stride + left + column] =
          (0xFF000000 | (drawn[at] << 16) | (drawn[at + 1] << 8) | drawn[at + 2]) >>> 0;
    }
});
// clang-format on

}  // namespace

WebPainter::WebPainter(std::uint32_t* pixels, int width, int height, int scale)
    : RasterPainter(reinterpret_cast<unsigned char*>(pixels), width * 4, width, height, scale),
      pixels_(pixels),
      width_(width) {}

void WebPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  const TextExtent extent = MeasureText(font, text);
  // Glyphs may reach a little beyond their advance and line height.
  const TRect logical{topLeft.X - 2, topLeft.Y - 2, topLeft.X + extent.Width + 2, topLeft.Y + extent.Height + 2};
  const TRect box = Intersect(raster().deviceRect(logical), raster().deviceClip());
  if (!box.IsEmpty()) {
    const TPoint at = raster().devicePoint(topLeft);
    drawTextOnCanvas(WebCanvasFont(font, scale()).c_str(), text.c_str(), font.Color, at.X, at.Y, box.Left, box.Top,
                     box.Right, box.Bottom, pixels_, width_);
  }
  noteDrawn(box);
}
