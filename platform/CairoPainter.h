#pragma once

#include <cairo.h>

#include <vector>

#include "platform/DrawnRects.h"
#include "platform/ImageRaster.h"
#include "platform/Painter.h"

// The painter on Cairo. It draws on any Cairo surface: a window's pixels, an image in memory, an
// SVG or a PDF file. For windows it notes which device pixels it touched, so that only those
// need to reach the screen.
class CairoPainter : public Painter {
 public:
  // Shapes are aliased, as the Painter promises, except on pictures such as icons that are
  // meant to be smoothed.
  enum class Edges { Aliased, Smoothed };

  // The surface stays the caller's and must outlive the painter.
  explicit CairoPainter(cairo_surface_t* surface, int scale = 1, Edges edges = Edges::Aliased);
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  // Measures without a surface to draw on, as layout needs before any window exists.
  static TextExtent Measure(const TFont& font, const std::string& text);

  void setViewport(TPoint origin, const TRect& clip) override;
  int scale() const override { return scale_; }
  void fillRect(const TRect& r, TColor color) override;
  void line(TPoint from, TPoint to, int width, TColor color) override;
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;
  TextExtent measureText(const TFont& font, const std::string& text) override { return Measure(font, text); }

  // The rectangles of device pixels drawn on since the last call, at most a few dozen.
  std::vector<TRect> takeDrawnRects();

 private:
  void setColor(TColor color);
  // Lines and circles go straight into image pixels, many times faster than through Cairo's
  // stroker; everything else, and every vector surface, through Cairo.
  bool rasterDirectly() const { return image_ != nullptr && edges_ == Edges::Aliased; }
  ImageRaster raster();
  // Tells Cairo which device pixels were written behind its back.
  void markWritten(const TRect& device);
  // A rectangle of logical pixels relative to the origin, in device pixels and clipped.
  TRect deviceRect(const TRect& bounds) const;
  // Notes device pixels as drawn on, to be presented.
  void noteDrawn(const TRect& device);

  cairo_t* cr_;
  // The surface when it is an image in memory, else null.
  cairo_surface_t* image_;
  int scale_;
  Edges edges_;
  TPoint origin_;
  TRect clip_;
  DrawnRects drawn_;
};
