#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "platform/paint/MemoryPainter.h"

// A 32-bit top-down DIB section selected into a memory DC, its bits drawn on as memory by the
// painter every target shares: a window's back buffer, or an image in memory; a part of a larger
// picture from its device pixel origin on, as ImageRaster.h says.
class GdiDibSection {
 public:
  GdiDibSection(int width, int height, double scale, TPoint origin = {});
  ~GdiDibSection();
  GdiDibSection(const GdiDibSection&) = delete;
  GdiDibSection& operator=(const GdiDibSection&) = delete;

  HDC dc() const { return dc_; }
  MemoryPainter& painter() { return *painter_; }
  // A row of pixels as 0x00RRGGBB.
  std::uint32_t* row(int y) const;

 private:
  int width_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  std::unique_ptr<MemoryPainter> painter_;
};
