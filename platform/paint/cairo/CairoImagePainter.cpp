/*
 * Points the shared painter at the Cairo image's own memory, taking the stride from Cairo because
 * rows may be padded.
 */
#include "platform/paint/cairo/CairoImagePainter.h"

CairoImagePainter::CairoImagePainter(cairo_surface_t* image, double scale)
    : RasterPainter(cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image),
                    cairo_image_surface_get_width(image), cairo_image_surface_get_height(image), scale),
      image_(image) {}
