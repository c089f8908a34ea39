#pragma once

#include <cstdint>
#include <span>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

// Rasterises the few shapes the canvas needs straight into 32-bit image pixels, without
// smoothing: a logical pixel is covered when its centre lies inside the shape, and a covered
// logical pixel fills its whole square of device pixels, so that a picture at scale N is the
// picture at scale 1 enlarged N times, pixel for pixel. The shapes are exact, not flattened,
// and their boundaries never pass through a pixel centre for the strokes the canvas draws, so a
// shape drawn again in another colour covers the same pixels. Every target's painter on image
// pixels draws its rectangles, lines and circles here, so that all targets show the same pixels.
class ImageRaster {
 public:
  // Pixels as 0x00RRGGBB (or with alpha above), rows stride bytes apart, width x height device
  // pixels, each logical pixel scale x scale of them. Nothing may be touched until a viewport is set.
  ImageRaster(unsigned char* data, int stride, int width, int height, int scale);

  // A colour as the opaque pixel the images keep.
  static std::uint32_t Pixel(TColor c) {
    return 0xFF000000u | static_cast<std::uint32_t>(RedOf(c)) << 16 | GreenOf(c) << 8 | BlueOf(c);
  }

  int scale() const { return scale_; }
  // Where logical (0, 0) lies and what may be touched, in logical pixels of the image: set once
  // for every pass of drawing, not for every shape.
  void setViewport(TPoint origin, const TRect& clip);
  // A rectangle of logical pixels relative to the origin, clipped to the viewport, in device
  // pixels: what a shape within those bounds may have touched.
  TRect deviceRect(const TRect& bounds) const;
  // The viewport's clip in device pixels, within the image.
  const TRect& deviceClip() const { return deviceClip_; }
  // A point relative to the origin in device pixels.
  TPoint devicePoint(TPoint p) const { return {(origin_.X + p.X) * scale_, (origin_.Y + p.Y) * scale_}; }

  // The canvas's shapes, in logical pixels relative to the origin: a rectangle; a line of the
  // width from one pixel to another with round ends, the same pixels from either end; the
  // circle that fits a square box, filled, with an outline of the pen's width centred on the
  // box's edge.
  void rect(const TRect& r, std::uint32_t rgb) const;
  void line(TPoint from, TPoint to, int width, std::uint32_t rgb) const;
  void circle(const TRect& box, int penWidth, std::uint32_t pen, std::uint32_t fill) const;
  // The polygon through the corners, filled by the non-zero winding rule. Unlike the other
  // shapes it is sampled in device pixels, in 1/256ths, at the points and with the ties that
  // Cairo's aliased fill uses, so that a polygon is the same on every target as on Linux.
  void polygon(std::span<const TPoint> corners, std::uint32_t rgb) const;

 private:
  // The points less than r from the segment from (x0, y0) to (x1, y1): a line with round ends.
  void capsule(double x0, double y0, double x1, double y1, double r, std::uint32_t rgb) const;
  // The points whose distance from the centre lies strictly between inner and outer; inner < 0
  // makes a disc.
  void ring(double cx, double cy, double inner, double outer, std::uint32_t rgb) const;
  // Fills the logical pixels of a logical row whose centres lie strictly between a and b.
  void span(int y, double a, double b, std::uint32_t rgb) const;
  // Fills device pixels: a row, from column first to column last, both included.
  void deviceSpan(int y, int first, int last, std::uint32_t rgb) const;

  unsigned char* data_;
  int stride_;
  int width_;
  int height_;
  int scale_;
  TPoint origin_;
  // The clip in logical pixels, within the logical pixels that reach into the image, and the
  // device pixels it covers.
  TRect clip_;
  TRect logicalClip_;
  TRect deviceClip_;
};
