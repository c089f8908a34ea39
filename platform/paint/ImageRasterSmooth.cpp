// The smoothed shapes: outlines in device pixels, each pixel covered by the share of it that
// lies inside.
#include <algorithm>
#include <cmath>
#include <utility>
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

std::vector<CoverageRun> ImageRaster::runsOf(const Outlines& outlines) {
  std::vector<CoverageRun> runs;
  // Pixels left of the clip are not drawn on, but the outlines' edges there still count.
  const TRect reach = Intersect(boundsOf(outlines), shapeClip_);
  if (reach.IsEmpty()) return runs;
  Coverage coverage(reach, scratch_);
  for (const auto& outline : outlines) coverage.addOutline(outline);
  coverage.forEachRun([&](int y, int first, int last, double covered) {
    const auto share = static_cast<std::uint16_t>(covered * EdgeLayers::kWhole + 0.5);
    if (share != 0) runs.push_back({y, first, last, share});
  });
  return runs;
}

void ImageRaster::drawRuns(const std::vector<CoverageRun>& runs, std::uint32_t rgb) {
  for (const CoverageRun& run : runs) {
    if (run.share == EdgeLayers::kWhole) {
      deviceSpan(run.y, run.first, run.last, rgb);
      continue;
    }
    std::uint32_t* pixel = at(run.first, run.y);
    for (int x = run.first; x <= run.last; ++x, ++pixel)
      *pixel = layers_.draw(*pixel, indexOf(x, run.y), rgb, run.share);
  }
}

template <class MakeOutlines>
void ImageRaster::fillShape(CoverageCache::Key key, const MakeOutlines& outlines, std::uint32_t rgb) {
  key.clip = shapeClip_;
  if (const auto* runs = cache_.find(key)) return drawRuns(*runs, rgb);
  std::vector<CoverageRun> runs = runsOf(outlines());
  drawRuns(runs, rgb);
  cache_.keep(key, std::move(runs));
}

void ImageRaster::smoothLine(TPoint from, TPoint to, int width, std::uint32_t rgb) {
  const double o = StrokeOffset(width);
  DevicePoint a{deviceX(from.X + o), deviceY(from.Y + o)};
  DevicePoint b{deviceX(to.X + o), deviceY(to.Y + o)};
  // One order for both directions, so that a line drawn back is the same shape.
  if (std::make_pair(b.x, b.y) < std::make_pair(a.x, a.y)) std::swap(a, b);
  const double radius = width * scale_ / 2;
  const CoverageCache::Key key{CoverageCache::Key::Line, a.x, a.y, b.x, b.y, radius, shapeClip_};
  fillShape(
      key, [&] { return Outlines{CapsuleOutline(a, b, radius)}; }, rgb);
}

namespace {

// The runs less the pixels that the cover's runs cover wholly: a circle's filling beneath its
// outline's middle, which the outline hides anyway.
std::vector<CoverageRun> without(const std::vector<CoverageRun>& runs, const std::vector<CoverageRun>& cover) {
  std::vector<CoverageRun> left;
  size_t c = 0;
  for (CoverageRun run : runs) {
    while (c < cover.size() && cover[c].y < run.y) ++c;
    for (size_t i = c; i < cover.size() && cover[i].y == run.y && run.first <= run.last; ++i) {
      const CoverageRun& hide = cover[i];
      if (hide.share != EdgeLayers::kWhole || hide.last < run.first || hide.first > run.last) continue;
      if (hide.first > run.first) left.push_back({run.y, run.first, hide.first - 1, run.share});
      run.first = hide.last + 1;
    }
    if (run.first <= run.last) left.push_back(run);
  }
  return left;
}

}  // namespace

void ImageRaster::smoothCircle(const TRect& box, int penWidth, std::uint32_t pen, std::uint32_t fill) {
  const double r = box.Width() / 2.0 - StrokeOffset(penWidth);
  const DevicePoint centre{deviceX((box.Left + box.Right) / 2.0), deviceY((box.Top + box.Bottom) / 2.0)};
  const double middle = r * scale_, inner = (r - penWidth / 2.0) * scale_, outer = (r + penWidth / 2.0) * scale_;
  const CoverageCache::Key outline{CoverageCache::Key::Ring, centre.x, centre.y, inner, outer, 0, shapeClip_};
  const CoverageCache::Key filling{CoverageCache::Key::Disc, centre.x, centre.y, inner, outer, 0, shapeClip_};
  const auto* fillingRuns = cache_.find(filling);
  const auto* outlineRuns = cache_.find(outline);
  if (fillingRuns != nullptr && outlineRuns != nullptr) {
    drawRuns(*fillingRuns, fill);
    drawRuns(*outlineRuns, pen);
    return;
  }
  Outlines ring{CircleOutline(centre, outer)};
  if (inner > 0) ring.push_back(CircleOutline(centre, inner, true));
  std::vector<CoverageRun> ringRuns = runsOf(ring);
  // The filling reaches under the middle of the outline, so that no seam shows between them.
  std::vector<CoverageRun> discRuns = without(runsOf({CircleOutline(centre, middle)}), ringRuns);
  drawRuns(discRuns, fill);
  drawRuns(ringRuns, pen);
  cache_.keep(filling, std::move(discRuns));
  cache_.keep(outline, std::move(ringRuns));
}

void ImageRaster::smoothPolygon(std::span<const TPoint> corners, std::uint32_t rgb) {
  std::vector<DevicePoint> outline;
  for (const TPoint& p : corners) outline.push_back({deviceX(p.X), deviceY(p.Y)});
  drawRuns(runsOf({outline}), rgb);
}
