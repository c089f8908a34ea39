/*
 * Turns drawing calls in logical pixels into pixels of a DIB section. setViewport fixes the origin
 * and clip for the calls that follow; a shape is then written directly to the bits through
 * raster(), or handed to GDI through the DC. Because both ways share the same memory, raster()
 * flushes GDI's batch first, which keeps the shapes in the order they were drawn. Drawing calls
 * also record the device rectangle they may have touched in drawn_, for takeDrawnRects to hand
 * out.
 */
#include "platform/GdiPainter.h"

#include <cmath>

#include "platform/StrokeGeometry.h"
#include "platform/TextMeasure.h"

namespace {

// TColor keeps red in the lowest byte, as COLORREF does.
COLORREF colorRef(TColor c) { return RGB(RedOf(c), GreenOf(c), BlueOf(c)); }

// The negative height asks GDI for a character height instead of a cell height, whichever sign
// font.Height has: -11 at scale 2 becomes -22. The caller deletes the font.
HFONT createFont(const TFont& font, int scale) {
  return CreateFontW(-std::abs(font.Height) * scale, 0, 0, 0, font.Style.contains(fsBold) ? FW_BOLD : FW_NORMAL,
                     font.Style.contains(fsItalic), FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, Widen(font.Name).c_str());
}

}  // namespace

std::wstring Widen(const std::string& utf8) {
  // MultiByteToWideChar treats a length of zero as an error, so empty text is answered here.
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

GdiPainter::GdiPainter(HDC dc, std::uint32_t* bits, int width, int height, int scale)
    : dc_(dc), bits_(bits), width_(width), height_(height), scale_(scale) {
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

// The DC outlives the painter, so the clip region set by clipGdi is taken off again.
GdiPainter::~GdiPainter() { SelectClipRgn(dc_, nullptr); }

// Works at scale 1 on a DC of its own, so the result is in logical pixels and needs no painter.
// The height is that of the font, the same for every text, even an empty one.
TextExtent GdiPainter::Measure(const TFont& font, const std::string& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT f = createFont(font, 1);
  HGDIOBJ old = SelectObject(dc, f);
  const std::wstring wide = Widen(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // The font must be out of the DC before it is deleted; the drawing methods restore the old
  // objects first for the same reason.
  SelectObject(dc, old);
  DeleteObject(f);
  DeleteDC(dc);
  return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

void GdiPainter::setViewport(TPoint origin, const TRect& clip) {
  origin_ = origin;
  clip_ = clip;
}

// The clip is already in window coordinates, so the origin is not added. Cutting it to the bitmap
// matters because raster() writes to memory by this rectangle.
TRect GdiPainter::deviceClip() const {
  return Intersect({clip_.Left * scale_, clip_.Top * scale_, clip_.Right * scale_, clip_.Bottom * scale_},
                   {0, 0, width_, height_});
}

TRect GdiPainter::deviceRect(const TRect& bounds) const { return DeviceRect(bounds, origin_, clip_, scale_); }

POINT GdiPainter::devicePoint(TPoint p) const { return {(origin_.X + p.X) * scale_, (origin_.Y + p.Y) * scale_}; }

ImageRaster GdiPainter::raster() const {
  // GDI may still hold drawing back in its batch.
  GdiFlush();
  return {reinterpret_cast<unsigned char*>(bits_), width_ * 4, deviceClip(), scale_, origin_};
}

void GdiPainter::clipGdi() {
  const TRect c = deviceClip();
  HRGN region = CreateRectRgn(c.Left, c.Top, c.Right, c.Bottom);
  SelectClipRgn(dc_, region);
  // SelectClipRgn keeps a copy, so the region can go at once.
  DeleteObject(region);
}

void GdiPainter::fillRect(const TRect& r, TColor color) {
  const TRect device = deviceRect(r);
  raster().rect(device, ImageRaster::Pixel(color));
  drawn_.add(device);
}

void GdiPainter::line(TPoint from, TPoint to, int width, TColor color) {
  raster().line(from, to, width, ImageRaster::Pixel(color));
  // Growing by the full width on each side takes in the round ends, which reach beyond the end
  // points.
  drawn_.add(deviceRect(GrownBy(LineBounds(from, to), width)));
}

void GdiPainter::ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double o = StrokeOffset(penWidth);
  const double rx = box.Width() / 2.0 - o;
  const double ry = box.Height() / 2.0 - o;
  if (rx <= 0 || ry <= 0) return;
  const TRect device = deviceRect(GrownBy(box, penWidth));
  // Both radii are halves of whole numbers less the same offset, so they are equal exactly when
  // the box is square.
  if (rx == ry) {
    raster().circle(box, penWidth, ImageRaster::Pixel(pen), ImageRaster::Pixel(fill));
  } else {
    LOGBRUSH penBrush{BS_SOLID, colorRef(pen), 0};
    HPEN gdiPen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, penWidth * scale_, &penBrush,
                               0, nullptr);
    HBRUSH brush = CreateSolidBrush(colorRef(fill));
    clipGdi();
    HGDIOBJ oldPen = SelectObject(dc_, gdiPen);
    HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const POINT a = devicePoint({box.Left, box.Top});
    const POINT b = devicePoint({box.Right, box.Bottom});
    Ellipse(dc_, a.x, a.y, b.x, b.y);
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(gdiPen);
    DeleteObject(brush);
  }
  drawn_.add(device);
}

void GdiPainter::polygon(std::span<const TPoint> corners, TColor color) {
  if (corners.empty()) return;
  std::vector<POINT> points;
  // Right and bottom are exclusive, so each corner counts as a box one pixel wide and high:
  // corners (2, 3) and (8, 5) give 2, 3, 9, 6.
  TRect bounds{corners[0].X, corners[0].Y, corners[0].X + 1, corners[0].Y + 1};
  for (const TPoint& p : corners) {
    points.push_back(devicePoint(p));
    bounds = Unite(bounds, {p.X, p.Y, p.X + 1, p.Y + 1});
  }
  HBRUSH brush = CreateSolidBrush(colorRef(color));
  clipGdi();
  // Without the null pen, Polygon would also outline the shape with the DC's current pen.
  HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(dc_, brush);
  Polygon(dc_, points.data(), static_cast<int>(points.size()));
  SelectObject(dc_, oldPen);
  SelectObject(dc_, oldBrush);
  DeleteObject(brush);
  drawn_.add(deviceRect(bounds));
}

void GdiPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  HFONT f = createFont(font, scale_);
  HGDIOBJ old = SelectObject(dc_, f);
  SetTextColor(dc_, colorRef(font.Color));
  const std::wstring wide = Widen(text);
  const TRect c = deviceClip();
  const RECT clip{c.Left, c.Top, c.Right, c.Bottom};
  const POINT at = devicePoint(topLeft);
  ExtTextOutW(dc_, at.x, at.y, ETO_CLIPPED, &clip, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
  // What the glyphs may have touched, from the font already chosen, in logical pixels.
  SIZE size{};
  GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  SelectObject(dc_, old);
  DeleteObject(f);
  // Rounds up to whole logical pixels, so that 31 device pixels at scale 2 count as 16 and the
  // last one is not left out of the drawn rectangle.
  const int width = (size.cx + scale_ - 1) / scale_;
  const int height = (metrics.tmHeight + scale_ - 1) / scale_;
  drawn_.add(deviceRect({topLeft.X - 2, topLeft.Y - 2, topLeft.X + width + 2, topLeft.Y + height + 2}));
}

TextExtent MeasureText(const TFont& font, const std::string& text) { return GdiPainter::Measure(font, text); }
