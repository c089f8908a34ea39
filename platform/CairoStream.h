#pragma once

#include <cairo.h>

#include <string>

// Collects what a Cairo surface writes into the string passed as its closure.
inline cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
