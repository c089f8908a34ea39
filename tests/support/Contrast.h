#pragma once

#include <algorithm>
#include <cmath>

#include "platform/base/Color.h"

// Colours as people see them: WCAG's relative luminance and contrast ratio, and a protanope's
// view.
inline double Luminance(TColor c) {
  const auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
}

inline double Contrast(TColor a, TColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a protanope sees a colour: the matrix of Machado, Oliveira and Fernandes (2009) at full
// severity, applied to the colour's components.
inline TColor Protanopia(TColor c) {
  const double r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const auto clamp = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
  return RGB(clamp(0.152286 * r + 1.052583 * g - 0.204868 * b), clamp(0.114503 * r + 0.786281 * g + 0.099216 * b),
             clamp(-0.003882 * r - 0.048116 * g + 1.051998 * b));
}
