// The off-screen pixels on Windows: a DIB section drawn on by the GDI painter.
#include "platform/DibSection.h"
#include "platform/PixelSurface.h"

namespace {

class GdiPixelSurface : public PixelSurface {
 public:
  GdiPixelSurface(int width, int height, int scale) : PixelSurface(width, height), pixels_(width, height, scale) {}

  Painter& painter() override { return pixels_.painter(); }
  std::vector<TRect> takeDrawnRects() override { return pixels_.painter().takeDrawnRects(); }

 protected:
  std::uint32_t* pixels() const override { return pixels_.row(0); }

 private:
  DibSection pixels_;
};

}  // namespace

std::unique_ptr<PixelSurface> PixelSurface::Create(int width, int height, int scale) {
  return std::make_unique<GdiPixelSurface>(width, height, scale);
}
