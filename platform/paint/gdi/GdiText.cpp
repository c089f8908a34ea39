/*
 * Creates GDI fonts and measures text with whichever font is selected into a DC. MeasureText joins
 * the two at scale 1 for logical pixels.
 */
#include "platform/paint/gdi/GdiText.h"

#include <cmath>
#include <cstdlib>

#include "platform/system/win32/Utf16Win32.h"

HFONT CreateGdiFont(const TFont& font, double scale) {
  // A negative height asks GDI for the em size rather than the cell height, whatever the sign in
  // font: -13 at scale 1.5 rounds 19.5 to 20 and passes -20.
  return CreateFontW(-static_cast<int>(std::lround(std::abs(font.Height) * scale)), 0, 0, 0,
                     font.Style.contains(fsBold) ? FW_BOLD : FW_NORMAL, font.Style.contains(fsItalic), FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, Widen(font.Name).c_str());
}

TextExtent GdiTextExtent(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // The height is the font's, so empty text still gets a full line.
  return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

TextExtent MeasureText(const TFont& font, const std::string& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT f = CreateGdiFont(font, 1);
  HGDIOBJ old = SelectObject(dc, f);
  const TextExtent extent = GdiTextExtent(dc, Widen(text));
  // The font must leave the DC before it can be deleted.
  SelectObject(dc, old);
  DeleteObject(f);
  DeleteDC(dc);
  return extent;
}
