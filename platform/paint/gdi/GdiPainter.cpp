#include "platform/paint/gdi/GdiPainter.h"

#include <cmath>

#include "platform/paint/StrokeGeometry.h"
#include "platform/paint/gdi/GdiText.h"
#include "platform/system/win32/Utf16Win32.h"

namespace {

// TColor keeps red in the lowest byte, as COLORREF does.
COLORREF colorRef(TColor c) { return RGB(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

GdiPainter::GdiPainter(HDC dc, std::uint32_t* bits, int width, int height, double scale)
    : RasterPainter(reinterpret_cast<unsigned char*>(bits), width * 4, width, height, scale), dc_(dc) {
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

GdiPainter::~GdiPainter() { SelectClipRgn(dc_, nullptr); }

void GdiPainter::beforeRasterWrites() {
  if (!gdiDrew_) return;
  GdiFlush();
  gdiDrew_ = false;
}

HDC GdiPainter::gdi() {
  const TRect c = raster().deviceClip();
  HRGN region = CreateRectRgn(c.Left, c.Top, c.Right, c.Bottom);
  SelectClipRgn(dc_, region);
  DeleteObject(region);
  gdiDrew_ = true;
  return dc_;
}

void GdiPainter::libraryEllipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  LOGBRUSH penBrush{BS_SOLID, colorRef(pen), 0};
  HPEN gdiPen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                             static_cast<DWORD>(std::lround(penWidth * scale())), &penBrush, 0, nullptr);
  HBRUSH brush = CreateSolidBrush(colorRef(fill));
  HDC dc = gdi();
  HGDIOBJ oldPen = SelectObject(dc, gdiPen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  const TPoint a = raster().devicePoint({box.Left, box.Top});
  const TPoint b = raster().devicePoint({box.Right, box.Bottom});
  Ellipse(dc, a.X, a.Y, b.X, b.Y);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(gdiPen);
  DeleteObject(brush);
  libraryDrew(raster().deviceRect(GrownBy(box, penWidth)));
}

void GdiPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  HDC dc = gdi();
  HFONT f = CreateGdiFont(font, scale());
  HGDIOBJ old = SelectObject(dc, f);
  SetTextColor(dc, colorRef(font.Color));
  const std::wstring wide = Widen(text);
  const TRect c = raster().deviceClip();
  const RECT clip{c.Left, c.Top, c.Right, c.Bottom};
  const TPoint at = raster().devicePoint(topLeft);
  ExtTextOutW(dc, at.X, at.Y, ETO_CLIPPED, &clip, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
  // What the glyphs may have touched, from the font already chosen, in logical pixels.
  const TextExtent device = GdiTextExtent(dc, wide);
  SelectObject(dc, old);
  DeleteObject(f);
  const int width = static_cast<int>(std::ceil(device.Width / scale()));
  const int height = static_cast<int>(std::ceil(device.Height / scale()));
  libraryDrew(raster().deviceRect({topLeft.X - 2, topLeft.Y - 2, topLeft.X + width + 2, topLeft.Y + height + 2}));
}
