#pragma once

#include <cstddef>

#include "platform/backend/x11/X11.h"
#include "platform/base/Geometry.h"

// A window's pixels on our side of the connection, 32 bits each as 0x00RRGGBB, which Cairo's
// RGB24 images and a 24-bit TrueColor screen both use. Where the server offers MIT-SHM and can
// reach our memory (a local display) it reads them from memory that we share with it; otherwise
// they travel through the connection.
class X11Pixels {
 public:
  // Throws WindowNotCreated when the screen keeps its pixels in another form.
  X11Pixels(Display* display, int width, int height);
  ~X11Pixels();
  X11Pixels(const X11Pixels&) = delete;
  X11Pixels& operator=(const X11Pixels&) = delete;

  unsigned char* data() const { return reinterpret_cast<unsigned char*>(image_->data); }
  int width() const { return image_->width; }
  int height() const { return image_->height; }
  int stride() const { return image_->bytes_per_line; }
  bool shared() const { return shared_; }

  // Sends the rectangle (clipped to the pixels) to the same place in the window.
  void put(Window window, GC gc, const TRect& rect) const;

 private:
  bool share(int width, int height);
  // Maps the shared segment here and in the server; false where either cannot.
  bool attach(size_t bytes);
  void allocate(int width, int height);

  Display* display_;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
  bool shared_ = false;
};
