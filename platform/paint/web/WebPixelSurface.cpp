// The off-screen pixels in the browser: memory drawn on by the web painter.
#include <vector>

#include "platform/paint/PixelSurface.h"
#include "platform/paint/web/WebPainter.h"

namespace {

// Starts as opaque black and is drawn on in place, so pixels() returns the painter's latest work
// without a flush.
class WebPixelSurface : public PixelSurface {
 public:
  // The painter takes the vector's address here, which stays valid only while the vector is not
  // resized.
  WebPixelSurface(int width, int height, double scale)
      : PixelSurface(width, height),
        pixels_(static_cast<size_t>(width) * height, 0xFF000000u),
        painter_(pixels_.data(), width, height, scale) {}

  RasterPainter& painter() override { return painter_; }

 protected:
  // The cast gives copyFrom its writable target through a const method.
  std::uint32_t* pixels() const override { return const_cast<std::uint32_t*>(pixels_.data()); }

 private:
  // Has to stand before painter_: members are built in this order and destroyed in reverse.
  std::vector<std::uint32_t> pixels_;
  WebPainter painter_;
};

}  // namespace

std::unique_ptr<PixelSurface> PixelSurface::Create(int width, int height, double scale) {
  return std::make_unique<WebPixelSurface>(width, height, scale);
}
