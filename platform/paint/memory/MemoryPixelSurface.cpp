// The off-screen pixels where a window's pixels are plain memory (X11, the browser).
#include <vector>

#include "platform/paint/MemoryPainter.h"
#include "platform/paint/PixelSurface.h"

namespace {

// Keeps the pixels in a vector, opaque black at first, and lets the painter write straight into
// them, so pixels() has nothing to flush.
class MemoryPixelSurface : public PixelSurface {
 public:
  MemoryPixelSurface(int width, int height, double scale, TPoint origin)
      : PixelSurface(width, height, origin),
        pixels_(static_cast<size_t>(width) * height, 0xFF000000u),
        painter_(pixels_.data(), width, height, width * 4, scale, origin) {}

  RasterPainter& painter() override { return painter_; }

 protected:
  std::uint32_t* pixels() const override { return const_cast<std::uint32_t*>(pixels_.data()); }

 private:
  // Must stay declared before the painter, which is built on its data pointer; resizing it later
  // could leave that pointer dangling.
  std::vector<std::uint32_t> pixels_;
  MemoryPainter painter_;
};

}  // namespace

std::unique_ptr<PixelSurface> PixelSurface::Create(int width, int height, double scale, TPoint origin) {
  return std::make_unique<MemoryPixelSurface>(width, height, scale, origin);
}
