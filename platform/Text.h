#pragma once

#include <cairo.h>

#include <string>

#include "platform/Font.h"

struct TextExtent {
  int Width = 0;
  int Height = 0;
};

// The installed family that stands in for a font name this platform does not have.
std::string ResolveFontFamily(const std::string& name);

// Size of one line of text in the font: advance width and line height, whole pixels.
TextExtent MeasureText(const TFont& font, const std::string& text);

// Draws one line with its top-left corner at (x, y), smoothed, in the font's colour.
void DrawText(cairo_t* cr, const TFont& font, int x, int y, const std::string& text);
