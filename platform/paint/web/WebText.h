#pragma once

#include <string>

#include "platform/base/Font.h"

// Text in the browser, laid out as the desktop lays it out: each character's advance rounded
// to whole device pixels, the line's ascent and descent rounded up, as Cairo does with hinted
// metrics. Then a line of text has the desktop's width and baseline, whatever the canvas's own
// fractional layout would give.
struct WebFont {
  // The CSS font without its size ("bold" and the like, then the families).
  std::string style;
  std::string families;
  double pixels;
};
WebFont WebFontFor(const TFont& font, double scale);

// Makes the page's text layout known to the painter's and the measuring code's JavaScript:
// Module.webText.layout(style, families, pixels, text) gives {ascent, descent, starts, width}.
void DefineWebTextLayout();
