#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DrawnRects.h"
#include "platform/ImageRaster.h"
#include "platform/Painter.h"

// The painter on Windows: draws into a 32-bit top-down DIB section selected into a memory DC,
// a window's back buffer or an image in memory. Rectangles, lines and circles go straight into
// the section's pixels by the same rasteriser as on Linux, so that both targets cover the same
// pixels and a stroke drawn from either end or in another colour covers the very same ones;
// text, polygons and other ellipses go through GDI.
class GdiPainter : public Painter {
 public:
  // The DC and the pixels stay the caller's and must outlive the painter.
  GdiPainter(HDC dc, std::uint32_t* bits, int width, int height, int scale);
  ~GdiPainter() override;
  GdiPainter(const GdiPainter&) = delete;
  GdiPainter& operator=(const GdiPainter&) = delete;

  static TextExtent Measure(const TFont& font, const std::string& text);

  void setViewport(TPoint origin, const TRect& clip) override;
  int scale() const override { return scale_; }
  void fillRect(const TRect& r, TColor color) override;
  void line(TPoint from, TPoint to, int width, TColor color) override;
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;
  TextExtent measureText(const TFont& font, const std::string& text) override { return Measure(font, text); }

  std::vector<TRect> takeDrawnRects() { return drawn_.take(); }

 private:
  ImageRaster raster() const;
  TRect deviceRect(const TRect& bounds) const;
  TRect deviceClip() const;
  POINT devicePoint(TPoint p) const;
  // Clips GDI's own drawing to the viewport.
  void clipGdi();

  HDC dc_;
  std::uint32_t* bits_;
  int width_;
  int height_;
  int scale_;
  TPoint origin_;
  TRect clip_;
  DrawnRects drawn_;
};

// UTF-8 inside, UTF-16 at the Windows API.
std::wstring Widen(const std::string& utf8);
