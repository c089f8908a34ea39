#pragma once

#include <windows.h>

#include <string>

#include "platform/base/Font.h"
#include "platform/paint/Painter.h"

// The GDI font that draws the font at the scale; the caller deletes it.
HFONT CreateGdiFont(const TFont& font, double scale);

// Advance width and line height of the text in the font selected into the DC, in its pixels.
TextExtent GdiTextExtent(HDC dc, const std::wstring& text);
