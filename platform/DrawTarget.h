#pragma once

#include <cairo.h>

#include "platform/Geometry.h"

// Where a control's drawing lands: a surface of device pixels, the place of the control's
// origin on it and the part of the control that may be touched, both in logical pixels.
struct DrawTarget {
  cairo_surface_t* surface = nullptr;
  int scale = 1;
  TPoint origin;
  TRect clip;
};

// A cairo context in the control's logical coordinates, clipped to the target's clip, with
// shapes rasterised without antialiasing so that a stroke repeated in another colour covers
// the first one completely. The only place where device scale is applied to drawing.
class DrawContext {
 public:
  explicit DrawContext(const DrawTarget& target);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  cairo_t* get() const { return cr_; }
  operator cairo_t*() const { return cr_; }

 private:
  cairo_t* cr_;
};
