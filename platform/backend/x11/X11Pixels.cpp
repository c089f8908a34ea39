#include "platform/backend/x11/X11Pixels.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>

#include "platform/backend/Backend.h"
#include "platform/backend/x11/X11Session.h"

namespace {

bool screenTakesOurPixels(Display* display) {
  Visual* visual = DefaultVisual(display, DefaultScreen(display));
  const int depth = DefaultDepth(display, DefaultScreen(display));
  return (depth == 24 || depth == 32) && visual->c_class == TrueColor && visual->red_mask == 0xff0000 &&
         visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

}  // namespace

X11Pixels::X11Pixels(Display* display, int width, int height) : display_(display) {
  if (!screenTakesOurPixels(display)) throw WindowNotCreated("the screen is not a TrueColor screen of 24 bits");
  if (!share(width, height)) allocate(width, height);
}

X11Pixels::~X11Pixels() {
  if (shared_) {
    XShmDetach(display_, &segment_);
    // The server must have let go of the memory before it is gone.
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
  }
  XDestroyImage(image_);
}

bool X11Pixels::share(int width, int height) {
  if (XShmQueryExtension(display_) == False) return false;
  const int screen = DefaultScreen(display_);
  image_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap, nullptr,
                           &segment_, width, height);
  if (image_ == nullptr) return false;
  const size_t bytes = static_cast<size_t>(image_->bytes_per_line) * height;
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  shared_ = segment_.shmid >= 0 && attach(bytes);
  // Marked for removal once both sides hold it: it goes when both have let go, even after a crash.
  if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (!shared_) {
    image_->data = nullptr;
    XDestroyImage(image_);
    image_ = nullptr;
  }
  return shared_;
}

bool X11Pixels::attach(size_t bytes) {
  void* memory = shmat(segment_.shmid, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) return false;
  segment_.shmaddr = image_->data = static_cast<char*>(memory);
  segment_.readOnly = True;
  // A server on another machine cannot attach, and says so with an error.
  const unsigned long errorsBefore = X11ErrorCount();
  XShmAttach(display_, &segment_);
  XSync(display_, False);
  if (X11ErrorCount() != errorsBefore) {
    shmdt(memory);
    return false;
  }
  // The first drawing writes every page: one call maps them all, rather than a fault each.
  madvise(memory, bytes, MADV_POPULATE_WRITE);
  return true;
}

void X11Pixels::allocate(int width, int height) {
  const int screen = DefaultScreen(display_);
  const int stride = width * 4;
  auto* data = static_cast<char*>(std::calloc(static_cast<size_t>(stride) * std::max(height, 1), 1));
  image_ = XCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap, 0, data,
                        width, height, 32, stride);
  if (image_ == nullptr) {
    std::free(data);
    throw WindowNotCreated("no memory for the window's pixels");
  }
  // Ours as the processor lays them out; Xlib turns them round for a server that differs.
  image_->byte_order = LSBFirst;
}

void X11Pixels::put(Window window, GC gc, const TRect& rect) const {
  const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, width()), bottom = std::min(rect.Bottom, height());
  if (right <= left || bottom <= top) return;
  const unsigned w = right - left, h = bottom - top;
  if (shared_)
    XShmPutImage(display_, window, gc, image_, left, top, left, top, w, h, False);
  else
    XPutImage(display_, window, gc, image_, left, top, left, top, w, h);
}
