#pragma once

#include <set>
#include <string>

#include "platform/base/Color.h"

enum TFontStyle { fsBold, fsItalic };
using TFontStyles = std::set<TFontStyle>;

// Height below zero is the character height in pixels, without internal leading.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  TColor Color = clWindowText;
  TFontStyles Style;

  bool operator==(const TFont&) const = default;
};

// Advance width and line height of one line of text, in whole pixels.
struct TextExtent {
  int Width = 0;
  int Height = 0;
};
