#pragma once

#include <span>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Font.h"
#include "platform/base/Geometry.h"

// The one way the layer draws, whatever rasteriser is behind it. Coordinates are logical pixels
// relative to the viewport's origin; the painter multiplies them by its device scale, any real
// number, and touches nothing outside the viewport's clip, whose edges lie on device pixel edges.
// At scale 1 shapes are drawn without smoothing, so that a shape drawn again in another colour
// covers the first one exactly; at any other scale their edges are smoothed, and a shape drawn
// again still covers the first one, fringe included (ImageRaster.h). Rectangles always end on
// device pixel edges; text is smoothed.
class Painter {
 public:
  virtual ~Painter() = default;

  // Where logical (0, 0) lies and what may be touched, both in logical pixels of the target.
  virtual void setViewport(TPoint origin, const TRect& clip) = 0;
  virtual double scale() const = 0;

  virtual void fillRect(const TRect& r, TColor color) = 0;
  // A straight line of the given width with round ends. Drawn again from the other end, or in
  // another colour, it covers the very same pixels.
  virtual void line(TPoint from, TPoint to, int width, TColor color) = 0;
  // The ellipse that fits the box (right and bottom edge excluded), filled, and outlined with a
  // pen of the given width centred on the box's edge.
  virtual void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) = 0;
  virtual void polygon(std::span<const TPoint> corners, TColor color) = 0;
  // One line of text with its top-left corner at the point, in the font's colour, as wide and
  // high as MeasureText says.
  virtual void text(TPoint topLeft, const TFont& font, const std::string& text) = 0;
  // How large text() draws the text: MeasureText's extent on a window's painter; a file's
  // painter measures the embedded font, the same on every target.
  virtual TextExtent textExtent(const TFont& font, const std::string& text) const;
};

// Advance width and line height of one line of text as every window painter of the target draws it,
// in whole logical pixels. One definition per target, beside its painter; layout asks it before
// any window exists.
TextExtent MeasureText(const TFont& font, const std::string& text);
