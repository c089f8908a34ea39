#include "platform/paint/Painter.h"

TextExtent Painter::textExtent(const TFont& font, const std::string& text) const { return MeasureText(font, text); }
