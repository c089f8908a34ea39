#pragma once

#include <string>

#include "platform/Font.h"
#include "platform/Painter.h"

// Advance width and line height of one line of text as the target's painter draws it, in
// logical pixels, without a window: layout needs it before any exists.
TextExtent MeasureText(const TFont& font, const std::string& text);
