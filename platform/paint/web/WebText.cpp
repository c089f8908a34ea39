/*
 * Measures text in the browser on a one-pixel canvas. The C++ side turns a font into CSS terms,
 * and a layout function installed once on Module does the measuring and returns whole pixels. That
 * function has to be installed before measureOnCanvas calls it.
 */
#include "platform/paint/web/WebText.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <cstdlib>

#include "platform/paint/FontFamily.h"
#include "platform/paint/Painter.h"

namespace {

// clang-format off
EM_JS(void, defineLayout, (), {
  const context = new OffscreenCanvas(1, 1).getContext("2d");
  // Ascent and descent per pixel of size, read at a large size where rounding does not matter.
  const proportions = {};
  Module.webText = {
    layout(style, families, pixels, text) {
      // The size is not in the key, since the stored proportions hold for every size.
      const key = style + families;
      if (!proportions[key]) {
        context.font = style + " 1000px " + families;
        const m = context.measureText("Hg");
        proportions[key] = {ascent: m.fontBoundingBoxAscent / 1000, descent: m.fontBoundingBoxDescent / 1000};
      }
      // Set after the proportions are read, because reading them leaves the font at 1000px.
      context.font = style + " " + pixels + "px " + families;
      const starts = [];
      let width = 0;
      // Iterates by code point, so a surrogate pair stays whole. Each advance is rounded before it
      // is added, which keeps the starts on whole pixels: widths 7.4 and 3.6 give starts 0 and 7
      // and width 11.
      for (const character of text) {
        starts.push(width);
        width += Math.round(context.measureText(character).width);
      }
      // Rounded up separately, so the line height can exceed the rounded sum: 11.2 and 2.3 give 12
      // + 3 = 15, not 14.
      return {ascent: Math.ceil(proportions[key].ascent * pixels), descent: Math.ceil(proportions[key].descent * pixels),
              starts, width};
    },
  };
});

// Writes the advance width and the line height to the ints.
EM_JS(void, measureOnCanvas, (const char* style, const char* families, double pixels, const char* text, int* extent), {
  const layout = Module.webText.layout(UTF8ToString(style), UTF8ToString(families), pixels, UTF8ToString(text));
  HEAP32[extent >> 2] = layout.width;
  HEAP32[(extent >> 2) + 1] = layout.ascent + layout.descent;
});
// clang-format on

}  // namespace

void DefineWebTextLayout() {
  static bool defined = false;
  if (defined) return;
  defineLayout();
  defined = true;
}

WebFont WebFontFor(const TFont& font, double scale) {
  std::string style;
  // The trailing space separates the two words when the font is bold as well; a plain font leaves
  // the style empty.
  if (font.Style.contains(fsItalic)) style += "italic ";
  if (font.Style.contains(fsBold)) style += "bold";
  return {style, "\"" + DrawnFamily(font.Name) + "\", Arial, sans-serif", std::abs(font.Height) * scale};
}

TextExtent MeasureText(const TFont& font, const std::string& text) {
  DefineWebTextLayout();
  const WebFont web = WebFontFor(font, 1);
  int extent[2] = {0, 0};
  // The script reads the strings during the call and writes both ints through the pointer.
  measureOnCanvas(web.style.c_str(), web.families.c_str(), web.pixels, text.c_str(), extent);
  return {extent[0], extent[1]};
}
