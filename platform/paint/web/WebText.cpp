// Text in the browser: measured by the canvas 2D context, as it is drawn.
#include "platform/paint/web/WebText.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <cstdlib>

#include "platform/paint/FontFamily.h"
#include "platform/paint/Painter.h"

namespace {

// Writes the advance width and the line height (the font's ascent and descent) to the ints.
// clang-format off
EM_JS(void, measureOnCanvas, (const char* font, const char* text, int* extent), {
  if (!Module.textMeasure) Module.textMeasure = new OffscreenCanvas(1, 1).getContext("2d");
  const context = Module.textMeasure;
  context.font = UTF8ToString(font);
  const metrics = context.measureText(UTF8ToString(text));
  HEAP32[extent >> 2] = Math.ceil(metrics.width);
  HEAP32[(extent >> 2) + 1] = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
});
// clang-format on

}  // namespace

std::string WebCanvasFont(const TFont& font, int scale) {
  std::string css;
  if (font.Style.contains(fsItalic)) css += "italic ";
  if (font.Style.contains(fsBold)) css += "bold ";
  // Written out by hand: std::to_string would bring printf into the page's code.
  std::string size;
  for (int px = std::abs(font.Height) * scale; px > 0 || size.empty(); px /= 10)
    size.insert(size.begin(), '0' + px % 10);
  css += size + "px \"" + DrawnFamily(font.Name) + "\", Arial, sans-serif";
  return css;
}

TextExtent MeasureText(const TFont& font, const std::string& text) {
  int extent[2] = {0, 0};
  measureOnCanvas(WebCanvasFont(font, 1).c_str(), text.c_str(), extent);
  return {extent[0], extent[1]};
}
