// The smoothed shapes: outlines in device pixels, each pixel covered by the share of it that
// lies inside.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/paint/ImageRaster.h"
#include "platform/paint/Outlines.h"
#include "platform/paint/StrokeGeometry.h"

namespace {

// The device pixels that the outlines' points reach into.
TRect boundsOf(const Outlines& outlines) {
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  for (const auto& outline : outlines)
    for (const DevicePoint& p : outline) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x);
      bottom = std::max(bottom, p.y);
    }
  if (left > right) return {};
  // Far-flung points are clipped in any case; kept within int's range first.
  const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
  return {whole(std::floor(left)), whole(std::floor(top)), whole(std::ceil(right)) + 1, whole(std::ceil(bottom)) + 1};
}

}  // namespace

void ImageRaster::fillCovered(const Outlines& outlines, std::uint32_t rgb) {
  // Pixels left of the clip are not drawn on, but the outlines' edges there still count.
  const TRect reach = Intersect(boundsOf(outlines), shapeClip_);
  if (reach.IsEmpty()) return;
  Coverage coverage(reach);
  for (const auto& outline : outlines) coverage.addOutline(outline);
  coverage.forEachCovered([&](int x, int y, double covered) {
    const auto share = static_cast<std::uint16_t>(std::lround(covered * EdgeLayers::kWhole));
    if (share == 0) return;
    std::uint32_t& pixel = row(y)[x];
    pixel = layers_.draw(pixel, y * width_ + x, rgb, share);
  });
}

void ImageRaster::smoothLine(TPoint from, TPoint to, int width, std::uint32_t rgb) {
  const double o = StrokeOffset(width);
  const DevicePoint a{deviceX(from.X + o), deviceY(from.Y + o)};
  const DevicePoint b{deviceX(to.X + o), deviceY(to.Y + o)};
  fillCovered({CapsuleOutline(a, b, width * scale_ / 2)}, rgb);
}

void ImageRaster::smoothCircle(const TRect& box, int penWidth, std::uint32_t pen, std::uint32_t fill) {
  const double r = box.Width() / 2.0 - StrokeOffset(penWidth);
  const DevicePoint centre{deviceX((box.Left + box.Right) / 2.0), deviceY((box.Top + box.Bottom) / 2.0)};
  // The filling reaches under the middle of the outline, so that no seam shows between them.
  fillCovered({CircleOutline(centre, r * scale_)}, fill);
  const double inner = (r - penWidth / 2.0) * scale_;
  Outlines outline{CircleOutline(centre, (r + penWidth / 2.0) * scale_)};
  if (inner > 0) outline.push_back(CircleOutline(centre, inner, true));
  fillCovered(outline, pen);
}

void ImageRaster::smoothPolygon(std::span<const TPoint> corners, std::uint32_t rgb) {
  std::vector<DevicePoint> outline;
  for (const TPoint& p : corners) outline.push_back({deviceX(p.X), deviceY(p.Y)});
  fillCovered({outline}, rgb);
}
