#include "support/cairo/CairoText.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <string>

#include "support/cairo/FontFamily.h"
#include "platform/paint/Painter.h"

namespace {

// Every text is drawn in Liberation Sans (FontFamily.h). Fontconfig's own set-up reads some
// eighty files of rules and the caches of every font folder, most of the time a start takes; a
// set of just these files, with the slight hinting that Debian's rules give them, draws the same
// pixels for a fraction of that. Where the files are not where Debian puts them, the system's
// set-up serves.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
};

void useTheDrawnFontsOnly() {
  static const bool once = [] {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return false;
    bool all = true;
    for (const char* file : kFontFiles)
      all = all && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file)) == FcTrue;
    // The current set-up holds a reference of its own.
    if (all) FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return all;
  }();
  (void)once;
}

}  // namespace

void SelectCairoFont(cairo_t* cr, const TFont& font) {
  useTheDrawnFontsOnly();
  cairo_select_font_face(cr, DrawnFamily(font.Name).c_str(),
                         font.Style.contains(fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         font.Style.contains(fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // A positive height includes the internal leading; a close enough reading is the em size.
  cairo_set_font_size(cr, std::abs(font.Height));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}
