#pragma once

#include <cairo.h>

#include <memory>
#include <string>

// A surface destroyed with its owner, whichever way the owner's scope ends.
struct CairoSurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;

// Collects what a Cairo surface writes into the string passed as its closure.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length);

// Throws PictureNotMade unless the status is success.
void CheckCairo(cairo_status_t status);

// Finishes the surface, so that a stream surface has written everything. Throws PictureNotMade
// when anything along the way failed.
void FinishCairo(cairo_surface_t* surface);
