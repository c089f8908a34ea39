/*
 * Sets a font up on a Cairo context and measures text with it on a context kept for that alone.
 * The measure is taken at scale 1, in logical pixels.
 */
#include "platform/paint/cairo/CairoText.h"

#include <cmath>
#include <string>

#include "platform/paint/FontFamily.h"
#include "platform/paint/Painter.h"

void SelectCairoFont(cairo_t* cr, const TFont& font) {
  cairo_select_font_face(cr, DrawnFamily(font.Name).c_str(),
                         font.Style.contains(fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         font.Style.contains(fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // A positive height includes the internal leading; a close enough reading is the em size.
  cairo_set_font_size(cr, std::abs(font.Height));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Metrics hinting rounds advances and line metrics to whole device pixels. The context copies
  // the options, so they can be destroyed right after.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

TextExtent MeasureText(const TFont& font, const std::string& text) {
  // Made once and kept for the run; the context carries the last font over, so each call selects
  // its own first.
  static cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  static cairo_t* const cr = cairo_create(surface);
  SelectCairoFont(cr, font);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_text_extents_t te;
  cairo_text_extents(cr, text.c_str(), &te);
  // The advance counts trailing spaces, which the ink's width would not. The height comes from the
  // font alone, so empty text still has a full line.
  return {static_cast<int>(std::ceil(te.x_advance)), static_cast<int>(std::ceil(fe.ascent + fe.descent))};
}
