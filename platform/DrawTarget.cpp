/*
 * Opens a cairo context in logical pixels: scaling comes before translating, so at scale 2 an
 * origin of 10 lands on device pixel 20.
 */
#include "platform/DrawTarget.h"

DrawContext::DrawContext(const DrawTarget& target) : cr_(cairo_create(target.surface)) {
  cairo_scale(cr_, target.scale, target.scale);
  cairo_translate(cr_, target.origin.X, target.origin.Y);
  cairo_rectangle(cr_, target.clip.Left, target.clip.Top, target.clip.Width(), target.clip.Height());
  cairo_clip(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

DrawContext::~DrawContext() { cairo_destroy(cr_); }
