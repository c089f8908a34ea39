/*
 * Places shapes given in logical pixels on the image's device pixels, the aliased or the smooth
 * way as edges_ says. setViewport has to run first, since it sets the origin and the clips that
 * the shapes are cut to. Wholly covered pixels are written in rows by deviceSpan, which when
 * smooth also drops their stacks in layers_; wroteBehind does that for pixels written elsewhere.
 */
#include "platform/paint/ImageRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Scaling.h"
#include "platform/paint/StrokeGeometry.h"

// The biases move the picture's pixel at origin to byte 0 and index 0. With origin (10, 2), stride
// 400 and width 100 they are -840 and -210, which cancel 2 * 400 + 10 * 4 and 2 * 100 + 10.
ImageRaster::ImageRaster(unsigned char* data, int stride, int width, int height, double scale, Edges edges,
                         TPoint origin)
    : data_(data),
      stride_(stride),
      width_(width),
      height_(height),
      area_{origin.X, origin.Y, origin.X + width, origin.Y + height},
      byteBias_(-(static_cast<long>(origin.Y) * stride + origin.X * 4L)),
      indexBias_(-(origin.Y * width + origin.X)),
      scale_(scale),
      whole_(static_cast<int>(std::lround(scale))),
      edges_(edges),
      layers_(width * height) {}

// Smooth shapes get a clip rounded outwards: at scale 1.5, a clip from 1 to 3 runs from 1.5 to
// 4.5, so shapeClip_ takes device columns 1 to 4, within the image's area.
void ImageRaster::setViewport(TPoint origin, const TRect& clip) {
  origin_ = origin;
  clip_ = clip;
  logicalClip_ = Intersect(clip, {LogicalPixel(area_.Left, scale_), LogicalPixel(area_.Top, scale_),
                                  LogicalExtent(area_.Right, scale_), LogicalExtent(area_.Bottom, scale_)});
  deviceClip_ = Intersect({DeviceEdge(clip.Left, scale_), DeviceEdge(clip.Top, scale_), DeviceEdge(clip.Right, scale_),
                           DeviceEdge(clip.Bottom, scale_)},
                          area_);
  // A smoothed shape that touches the clip's edge, as a switch's contacts touch their box, keeps
  // the part of the device pixel that the edge falls within.
  shapeClip_ =
      edges_ == Edges::Aliased
          ? deviceClip_
          : Intersect(
                {static_cast<int>(std::floor(clip.Left * scale_)), static_cast<int>(std::floor(clip.Top * scale_)),
                 static_cast<int>(std::ceil(clip.Right * scale_)), static_cast<int>(std::ceil(clip.Bottom * scale_))},
                area_);
}

TRect ImageRaster::deviceRect(const TRect& bounds) const {
  const TRect r = Intersect(
      {bounds.Left + origin_.X, bounds.Top + origin_.Y, bounds.Right + origin_.X, bounds.Bottom + origin_.Y}, clip_);
  // Leaves before the growth below, which would turn an empty rectangle into one that has pixels.
  if (r.IsEmpty()) return {};
  // Smoothed edges reach into the device pixel that a logical edge falls within.
  const int grow = edges_ == Edges::Smooth ? 1 : 0;
  return Intersect({DeviceEdge(r.Left, scale_) - grow, DeviceEdge(r.Top, scale_) - grow,
                    DeviceEdge(r.Right, scale_) + grow, DeviceEdge(r.Bottom, scale_) + grow},
                   shapeClip_);
}

TPoint ImageRaster::devicePoint(TPoint p) const {
  return {DeviceEdge(origin_.X + p.X, scale_), DeviceEdge(origin_.Y + p.Y, scale_)};
}

// Clips columns only, so the caller must pass a row that lies in the image.
void ImageRaster::deviceSpan(int y, int first, int last, std::uint32_t rgb) {
  first = std::max(first, deviceClip_.Left);
  last = std::min(last, deviceClip_.Right - 1);
  if (first > last) return;
  std::fill(at(first, y), at(last, y) + 1, rgb);
  // A stack left here would outlive the fill: the next partial share would blend with its old
  // colours, as draw reads the shown colour only for a new stack.
  if (edges_ == Edges::Smooth) layers_.plain(indexOf(first, y), last - first + 1);
}

void ImageRaster::rect(const TRect& bounds, std::uint32_t rgb) {
  if (bounds.IsEmpty()) return;
  const TRect at{bounds.Left + origin_.X, bounds.Top + origin_.Y, bounds.Right + origin_.X, bounds.Bottom + origin_.Y};
  // Rectangles side by side tile. A hairline one logical pixel thick, a line of a table or a
  // frame, is equally thick wherever it lies: the scale rounded, and never none.
  const int hairline = std::max(1, static_cast<int>(std::lround(scale_)));
  // At scale 1.5 a hairline is always 2 device pixels thick, where rounding both of its edges
  // would give 1 in some places and 2 in others.
  const auto end = [&](int start, int logicalStart, int logicalEnd) {
    return logicalEnd - logicalStart == 1 ? start + hairline : DeviceEdge(logicalEnd, scale_);
  };
  const int left = DeviceEdge(at.Left, scale_), top = DeviceEdge(at.Top, scale_);
  const TRect r = Intersect({left, top, end(left, at.Left, at.Right), end(top, at.Top, at.Bottom)}, deviceClip_);
  for (int y = r.Top; y < r.Bottom; ++y) deviceSpan(y, r.Left, r.Right - 1, rgb);
}

void ImageRaster::wroteBehind(const TRect& device) {
  if (edges_ != Edges::Smooth) return;
  // Cut to the image first, since an index from outside it would name some other pixel or none.
  const TRect r = Intersect(device, area_);
  for (int y = r.Top; y < r.Bottom; ++y) layers_.plain(indexOf(r.Left, y), r.Width());
}

void ImageRaster::line(TPoint from, TPoint to, int width, std::uint32_t rgb) {
  if (edges_ == Edges::Smooth) return smoothLine(from, to, width, rgb);
  const double o = StrokeOffset(width);
  aliasedCapsule(origin_.X + from.X + o, origin_.Y + from.Y + o, origin_.X + to.X + o, origin_.Y + to.Y + o,
                 width / 2.0, rgb);
}

// The filling goes first, out to the outline's middle, and the pen over it. With r = 5 and a pen
// of 2 the ring spans 4 to 6 and hides the filling between 4 and 5; the other order would halve
// the outline.
void ImageRaster::circle(const TRect& box, int penWidth, std::uint32_t pen, std::uint32_t fill) {
  if (edges_ == Edges::Smooth) return smoothCircle(box, penWidth, pen, fill);
  const double r = box.Width() / 2.0 - StrokeOffset(penWidth);
  const double cx = origin_.X + (box.Left + box.Right) / 2.0;
  const double cy = origin_.Y + (box.Top + box.Bottom) / 2.0;
  aliasedRing(cx, cy, -1, r, fill);
  aliasedRing(cx, cy, r - penWidth / 2.0, r + penWidth / 2.0, pen);
}

void ImageRaster::polygon(std::span<const TPoint> corners, std::uint32_t rgb) {
  // Fewer than three corners enclose no area, so nothing is drawn.
  if (corners.size() < 3) return;
  if (edges_ == Edges::Smooth) return smoothPolygon(corners, rgb);
  aliasedPolygon(corners, rgb);
}
