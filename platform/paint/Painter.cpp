/*
 * Measures text by laying it out, and a painter that doesn't override textExtent reports that same
 * measure.
 */
#include "platform/paint/Painter.h"

#include "platform/text/TextLayout.h"

TextExtent MeasureText(const TFont& font, const std::string& text) { return LayOutText(font, text).extent(); }

TextExtent Painter::textExtent(const TFont& font, const std::string& text) const { return MeasureText(font, text); }
