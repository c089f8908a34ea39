#pragma once

#include <cstdint>

// A colour as $00BBGGRR: red in the lowest byte.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clWindowText = clBlack;
// The classic face colour, so that silver strokes vanish into the window's background.
constexpr TColor clBtnFace = clSilver;
constexpr TColor clBtnHighlight = clWhite;
constexpr TColor clBtnShadow = clGray;
constexpr TColor clBtnDarkShadow = clBlack;
constexpr TColor clScrollBar = 0xE0E0E0;

constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }
// Windows' headers have a macro of this name that computes the same value; ours serves both.
#ifdef RGB
#undef RGB
#endif
constexpr TColor RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }
