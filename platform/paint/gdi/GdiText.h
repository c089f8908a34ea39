#pragma once

#include <windows.h>

#include "platform/base/Font.h"

// The GDI font that draws the font at the scale; the caller deletes it.
HFONT CreateGdiFont(const TFont& font, int scale);
