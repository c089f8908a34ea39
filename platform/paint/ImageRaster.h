#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Coverage.h"
#include "platform/paint/CoverageCache.h"
#include "platform/paint/EdgeLayers.h"
#include "platform/paint/Edges.h"

// Rasterises the few shapes the canvas needs straight into 32-bit image pixels, aliased or
// smooth (Edges.h). Aliased, the shapes are exact, not flattened, and their boundaries never pass
// through a pixel centre for the strokes the canvas draws. Smooth, a shape drawn again over
// itself replaces its earlier colour, fringe included (EdgeLayers.h). Every target's painter on image pixels draws its
// rectangles, lines and circles here, so that all targets show the same pixels.
class ImageRaster {
 public:
  // Pixels as 0x00RRGGBB (or with alpha above), rows stride bytes apart, width x height device
  // pixels, a logical pixel scale device pixels wide. Aliased edges need a whole-number scale.
  // The pixels may hold a part of a larger picture, as a window's hold only what the program
  // draws of its client area: origin is the device pixel of the picture at which they begin, and
  // every coordinate here is the picture's, so that the part shows the very pixels that the
  // whole would. Nothing may be touched until a viewport is set.
  ImageRaster(unsigned char* data, int stride, int width, int height, double scale, Edges edges, TPoint origin = {});

  // A colour as the opaque pixel the images keep.
  static std::uint32_t Pixel(TColor c) {
    return 0xFF000000u | static_cast<std::uint32_t>(RedOf(c)) << 16 | GreenOf(c) << 8 | BlueOf(c);
  }

  double scale() const { return scale_; }
  Edges edges() const { return edges_; }
  // Where logical (0, 0) lies and what may be touched, in logical pixels of the image: set once
  // for every pass of drawing, not for every shape.
  void setViewport(TPoint origin, const TRect& clip);
  // What a shape within the logical bounds (relative to the origin) may have touched, in device
  // pixels within the viewport's clip.
  TRect deviceRect(const TRect& bounds) const;
  // The viewport's clip in device pixels of the picture, within the image's part of it.
  const TRect& deviceClip() const { return deviceClip_; }
  // The device pixel edge nearest to a logical point relative to the origin.
  TPoint devicePoint(TPoint p) const;

  // The canvas's shapes, in logical pixels relative to the origin: a rectangle; a line of the
  // width from one pixel to another with round ends, the same pixels from either end; the
  // circle that fits a square box, filled, with an outline of the pen's width centred on the
  // box's edge.
  void rect(const TRect& r, std::uint32_t rgb);
  void line(TPoint from, TPoint to, int width, std::uint32_t rgb);
  void circle(const TRect& box, int penWidth, std::uint32_t pen, std::uint32_t fill);
  // The polygon through the corners, filled by the non-zero winding rule. Aliased, it is sampled
  // in device pixels, in 1/256ths, at the points and with the ties that Cairo's aliased fill
  // uses, so that a polygon is the same on every target as on Linux.
  void polygon(std::span<const TPoint> corners, std::uint32_t rgb);
  // Something else wrote the device pixels (a library's text): they show one colour each now.
  void wroteBehind(const TRect& device);

 private:
  // Aliased shapes (ImageRasterAliased.cpp), in logical pixels of the image.
  // The points less than r from the segment from (x0, y0) to (x1, y1): a line with round ends.
  void aliasedCapsule(double x0, double y0, double x1, double y1, double r, std::uint32_t rgb);
  // The points whose distance from the centre lies strictly between inner and outer; inner < 0
  // makes a disc.
  void aliasedRing(double cx, double cy, double inner, double outer, std::uint32_t rgb);
  void aliasedPolygon(std::span<const TPoint> corners, std::uint32_t rgb);
  // Fills the logical pixels of a logical row whose centres lie strictly between a and b.
  void span(int y, double a, double b, std::uint32_t rgb);

  // Smooth shapes (ImageRasterSmooth.cpp), in device pixels.
  void smoothLine(TPoint from, TPoint to, int width, std::uint32_t rgb);
  void smoothCircle(const TRect& box, int penWidth, std::uint32_t pen, std::uint32_t fill);
  void smoothPolygon(std::span<const TPoint> corners, std::uint32_t rgb);
  // The runs of device pixels within the clip that the outlines cover, and the share of each.
  std::vector<CoverageRun> runsOf(const Outlines& outlines);
  // Draws the colour over the runs' pixels by their shares.
  void drawRuns(const std::vector<CoverageRun>& runs, std::uint32_t rgb);
  // Draws the shape from the cache, or from its outlines and into the cache.
  template <class MakeOutlines>
  void fillShape(CoverageCache::Key key, const MakeOutlines& outlines, std::uint32_t rgb);
  // Logical coordinates relative to the origin, in device pixels.
  double deviceX(double x) const { return (origin_.X + x) * scale_; }
  double deviceY(double y) const { return (origin_.Y + y) * scale_; }

  // The pixel at a device pixel of the picture, and its index among the image's.
  std::uint32_t* at(int x, int y) const {
    return reinterpret_cast<std::uint32_t*>(data_ + (static_cast<long>(y) * stride_ + x * 4L + byteBias_));
  }
  int indexOf(int x, int y) const { return y * width_ + x + indexBias_; }
  // Fills device pixels wholly: a row, from column first to column last, both included.
  void deviceSpan(int y, int first, int last, std::uint32_t rgb);

  unsigned char* data_;
  int stride_;
  int width_;
  int height_;
  // The device pixels of the picture that the image holds, and how far a pixel's byte and index
  // in the image lie from those it would have in the whole picture's rows.
  TRect area_;
  long byteBias_;
  int indexBias_;
  double scale_;
  // The whole-number scale of aliased edges.
  int whole_;
  Edges edges_;
  TPoint origin_;
  // The clip in logical pixels, within the logical pixels that reach into the image, and the
  // device pixels it covers.
  TRect clip_;
  TRect logicalClip_;
  TRect deviceClip_;
  // Where smoothed shapes may draw: the device pixels that the clip reaches into at all.
  TRect shapeClip_;
  EdgeLayers layers_;
  // The smoothing rasteriser's cells, kept from shape to shape, and what it found.
  std::vector<double> scratch_;
  CoverageCache cache_;
};
