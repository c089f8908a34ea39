#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend/x11/X11.h"
#include "platform/backend/x11/X11PixelFormat.h"
#include "platform/base/Geometry.h"

// A window's pixels on our side of the connection, drawn as 0x00RRGGBB, 32 bits each. A screen
// of 24 bits takes them as they are; for any other TrueColor screen they are converted into its
// format when they are sent. Where the server offers MIT-SHM and can reach our memory (a local
// display) it reads them from memory that we share with it; otherwise they travel through the
// connection. They may be those of a part of the window, from its device pixel origin on.
class X11Pixels {
 public:
  // Throws std::bad_alloc when there is no memory for the pixels.
  X11Pixels(Display* display, const X11PixelFormat& format, int width, int height, TPoint origin = {});
  ~X11Pixels();
  X11Pixels(const X11Pixels&) = delete;
  X11Pixels& operator=(const X11Pixels&) = delete;

  // Where to draw, as 0x00RRGGBB.
  unsigned char* data() const;
  int width() const { return image_->width; }
  int height() const { return image_->height; }
  int stride() const;
  bool shared() const { return shared_; }

  // The window's device pixels that these are.
  TRect area() const { return {origin_.X, origin_.Y, origin_.X + width(), origin_.Y + height()}; }
  // Sends the rectangle of the window (as far as the pixels hold it) to its place there.
  void put(Window window, GC gc, const TRect& rect);

 private:
  bool share(int width, int height);
  // Maps the shared segment here and in the server; false where either cannot.
  bool attach(std::size_t bytes);
  void allocate(int width, int height);
  // Brings the rectangle of the drawn pixels into the screen's format.
  void convert(const TRect& rect);

  Display* display_;
  X11PixelFormat format_;
  TPoint origin_;
  // In the screen's format: what is sent.
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
  bool shared_ = false;
  // What is drawn, where the screen's format differs from it.
  std::vector<std::uint32_t> drawn_;
};
