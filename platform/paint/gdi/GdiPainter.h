#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/paint/RasterPainter.h"

// The painter on Windows: draws into a 32-bit top-down DIB section selected into a memory DC,
// a window's back buffer or an image in memory. Rectangles, lines, circles and polygons go
// straight into the section's pixels by the same rasteriser as every other target; text and
// other ellipses go through GDI.
class GdiPainter : public RasterPainter {
 public:
  // The DC and the pixels stay the caller's and must outlive the painter.
  GdiPainter(HDC dc, std::uint32_t* bits, int width, int height, double scale);
  ~GdiPainter() override;
  GdiPainter(const GdiPainter&) = delete;
  GdiPainter& operator=(const GdiPainter&) = delete;

  void text(TPoint topLeft, const TFont& font, const std::string& text) override;

 private:
  void libraryEllipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  // GDI may still hold its drawing back in its batch.
  void beforeRasterWrites() override;
  // Clips GDI's own drawing to the viewport; marks the pixels as GDI's until the next flush.
  HDC gdi();

  HDC dc_;
  bool gdiDrew_ = false;
};
