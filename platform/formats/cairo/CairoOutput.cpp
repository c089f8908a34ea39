/*
 * Ties Cairo's stream output and status codes to strings and PictureNotMade.
 */
#include "platform/formats/cairo/CairoOutput.h"

#include "platform/formats/IconImage.h"

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void CheckCairo(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw PictureNotMade(cairo_status_to_string(status));
}

void FinishCairo(cairo_surface_t* surface) {
  cairo_surface_finish(surface);
  // Read after finishing, so that an error while the last output is written counts too.
  CheckCairo(cairo_surface_status(surface));
}
