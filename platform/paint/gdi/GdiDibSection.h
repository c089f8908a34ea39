#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "platform/paint/gdi/GdiPainter.h"

// A 32-bit top-down DIB section selected into a memory DC, with the GDI painter on it: a
// window's back buffer, or an image in memory.
class GdiDibSection {
 public:
  GdiDibSection(int width, int height, double scale);
  ~GdiDibSection();
  GdiDibSection(const GdiDibSection&) = delete;
  GdiDibSection& operator=(const GdiDibSection&) = delete;

  HDC dc() const { return dc_; }
  GdiPainter& painter() { return *painter_; }
  // A row of pixels as 0x00RRGGBB, after whatever GDI has drawn.
  std::uint32_t* row(int y) const;

 private:
  int width_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  std::unique_ptr<GdiPainter> painter_;
};
