// The off-screen pixels on GDI: a DIB section drawn on by the GDI painter.
#include "platform/paint/PixelSurface.h"
#include "platform/paint/gdi/GdiDibSection.h"

namespace {

class GdiPixelSurface : public PixelSurface {
 public:
  GdiPixelSurface(int width, int height, double scale, TPoint origin)
      : PixelSurface(width, height, origin), pixels_(width, height, scale, origin) {}

  RasterPainter& painter() override { return pixels_.painter(); }

 protected:
  std::uint32_t* pixels() const override { return pixels_.row(0); }

 private:
  GdiDibSection pixels_;
};

}  // namespace

std::unique_ptr<PixelSurface> PixelSurface::Create(int width, int height, double scale, TPoint origin) {
  return std::make_unique<GdiPixelSurface>(width, height, scale, origin);
}
