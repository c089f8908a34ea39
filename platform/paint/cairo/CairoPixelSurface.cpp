// The off-screen pixels on Cairo: an image drawn on by the Cairo image painter.
#include <cairo.h>

#include "platform/paint/PixelSurface.h"
#include "platform/paint/cairo/CairoImagePainter.h"

namespace {

class CairoPixelSurface : public PixelSurface {
 public:
  CairoPixelSurface(int width, int height, double scale)
      : PixelSurface(width, height),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
        painter_(surface_, scale) {}
  ~CairoPixelSurface() override { cairo_surface_destroy(surface_); }

  RasterPainter& painter() override { return painter_; }

 protected:
  // RGB24 rows of 32-bit pixels have no padding.
  std::uint32_t* pixels() const override {
    cairo_surface_flush(surface_);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
  }
  void written(const TRect& r) override {
    cairo_surface_mark_dirty_rectangle(surface_, r.Left, r.Top, r.Width(), r.Height());
  }

 private:
  cairo_surface_t* surface_;
  CairoImagePainter painter_;
};

}  // namespace

std::unique_ptr<PixelSurface> PixelSurface::Create(int width, int height, double scale) {
  return std::make_unique<CairoPixelSurface>(width, height, scale);
}
