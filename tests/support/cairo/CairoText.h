#pragma once

#include <cairo.h>

#include "platform/base/Font.h"

// Sets the font on the context as every Cairo painter draws text: smoothed, slightly hinted,
// metrics hinted.
void SelectCairoFont(cairo_t* cr, const TFont& font);
