#include "platform/paint/web/WebPainter.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include "platform/paint/web/WebCanvasBytes.h"
#include "platform/paint/web/WebText.h"

namespace {

// Draws the text with its top-left corner at (x, y) over the bytes of a box (RGBA, width x
// height), in device pixels relative to the box: the bytes go to a canvas, the text is drawn
// over them character by character as the desktop places them, and the result comes back, so
// that the smoothed glyphs blend with what lies beneath.
// clang-format off
EM_JS(void, drawTextOnCanvas, (const char* style, const char* families, double pixels, const char* text, int rgb, int x,
                               int y, unsigned char* bytes, int width, int height), {
  if (!Module.textCanvas) Module.textCanvas = new OffscreenCanvas(1, 1);
  const canvas = Module.textCanvas;
  if (canvas.width < width) canvas.width = width;
  if (canvas.height < height) canvas.height = height;
  const context = canvas.getContext("2d", {willReadFrequently: true});
  context.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, bytes, width * height * 4), width, height), 0, 0);
  const string = UTF8ToString(text);
  const layout = Module.webText.layout(UTF8ToString(style), UTF8ToString(families), pixels, string);
  context.font = UTF8ToString(style) + " " + pixels + "px " + UTF8ToString(families);
  context.textBaseline = "alphabetic";
  context.fillStyle = "rgb(" + (rgb & 255) + "," + ((rgb >> 8) & 255) + "," + ((rgb >> 16) & 255) + ")";
  context.save();
  context.beginPath();
  context.rect(0, 0, width, height);
  context.clip();
  let i = 0;
  for (const character of string) context.fillText(character, x + layout.starts[i++], y + layout.ascent);
  context.restore();
  HEAPU8.set(context.getImageData(0, 0, width, height).data, bytes);
});
// clang-format on

}  // namespace

WebPainter::WebPainter(std::uint32_t* pixels, int width, int height, double scale)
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
    textBytes_.resize(static_cast<size_t>(box.Width()) * box.Height() * 4);
    const CanvasBytesPlace place{textBytes_.data(), box.Width(), {0, 0}};
    ToCanvasBytes(pixels_, width_, box, place);
    const WebFont web = WebFontFor(font, scale());
    drawTextOnCanvas(web.style.c_str(), web.families.c_str(), web.pixels, text.c_str(), font.Color, at.X - box.Left,
                     at.Y - box.Top, textBytes_.data(), box.Width(), box.Height());
    FromCanvasBytes(place, pixels_, width_, box);
  }
  libraryDrew(box);
}
