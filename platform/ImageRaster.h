#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/Geometry.h"

// Rasterises the few shapes the canvas needs straight into 32-bit image pixels, without
// smoothing: a logical pixel is covered when its centre lies inside the shape, and a covered
// logical pixel fills its whole square of device pixels, so that a picture at scale N is the
// picture at scale 1 enlarged N times, pixel for pixel. The shapes are exact, not
// flattened, and their boundaries never pass through a pixel centre for the strokes the canvas
// draws, so a shape drawn again in another colour covers the same pixels.
class ImageRaster {
 public:
  // Pixels as Cairo's RGB24 or ARGB32 images keep them; clip in device pixels; the shapes'
  // coordinates in logical pixels, each scale x scale device pixels. The canvas's shapes are
  // placed relative to the origin.
  ImageRaster(unsigned char* data, int stride, const TRect& clip, int scale = 1, TPoint origin = {});

  // A colour as the opaque pixel the images keep.
  static std::uint32_t Pixel(TColor c) {
    return 0xFF000000u | static_cast<std::uint32_t>(RedOf(c)) << 16 | GreenOf(c) << 8 | BlueOf(c);
  }

  // The canvas's shapes, in logical pixels relative to the origin. A line of the width from one
  // pixel to another with round ends, the same pixels from either end; the circle that fits a
  // square box, filled, with an outline of the pen's width centred on the box's edge.
  void line(TPoint from, TPoint to, int width, std::uint32_t rgb) const;
  void circle(const TRect& box, int penWidth, std::uint32_t pen, std::uint32_t fill) const;

  // Every pixel of the rectangle of device pixels.
  void rect(const TRect& device, std::uint32_t rgb) const;
  // The points less than r from the segment from (x0, y0) to (x1, y1): a line with round ends.
  void capsule(double x0, double y0, double x1, double y1, double r, std::uint32_t rgb) const;
  // The points whose distance from the centre lies strictly between inner and outer; inner < 0
  // makes a disc.
  void ring(double cx, double cy, double inner, double outer, std::uint32_t rgb) const;

 private:
  // Fills the logical pixels of a logical row whose centres lie strictly between a and b.
  void span(int y, double a, double b, std::uint32_t rgb) const;
  // Fills device pixels: a row, from column first to column last, both included.
  void deviceSpan(int y, int first, int last, std::uint32_t rgb) const;

  unsigned char* data_;
  int stride_;
  TRect clip_;
  int scale_;
  TPoint origin_;
  // The logical pixels that reach into the clip.
  TRect logicalClip_;
};
