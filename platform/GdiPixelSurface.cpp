// The off-screen pixels on Windows: a DIB section in a memory DC, drawn on by the GDI painter.
#include <windows.h>

#include "platform/GdiPainter.h"
#include "platform/PixelSurface.h"

namespace {

class GdiPixelSurface : public PixelSurface {
 public:
  GdiPixelSurface(int width, int height, int scale) : PixelSurface(width, height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width > 0 ? width : 1;
    info.bmiHeader.biHeight = -(height > 0 ? height : 1);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    bits_ = static_cast<std::uint32_t*>(bits);
    painter_ = std::make_unique<GdiPainter>(dc_, bits_, width, height, scale);
  }
  ~GdiPixelSurface() override {
    painter_.reset();
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }

  Painter& painter() override { return *painter_; }
  std::vector<TRect> takeDrawnRects() override { return painter_->takeDrawnRects(); }

 protected:
  std::uint32_t* row(int y) const override {
    GdiFlush();
    return bits_ + static_cast<long>(y) * width();
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  std::uint32_t* bits_;
  std::unique_ptr<GdiPainter> painter_;
};

}  // namespace

std::unique_ptr<PixelSurface> PixelSurface::Create(int width, int height, int scale) {
  return std::make_unique<GdiPixelSurface>(width, height, scale);
}
