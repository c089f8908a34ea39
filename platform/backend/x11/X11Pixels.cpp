#include "platform/backend/x11/X11Pixels.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/backend/x11/X11Session.h"

X11Pixels::X11Pixels(Display* display, const X11PixelFormat& format, int width, int height, TPoint origin)
    : display_(display), format_(format), origin_(origin) {
  if (!share(width, height)) allocate(width, height);
  if (!format_.drawnAsIs()) drawn_.assign(static_cast<std::size_t>(width) * height, 0);
}

X11Pixels::~X11Pixels() {
  if (shared_) {
    // The server lets go of the segment when it handles the request; the memory stays its own
    // until then, and the segment goes once both have let go: nothing here waits for a server
    // that may no longer answer.
    XShmDetach(display_, &segment_);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
  }
  XDestroyImage(image_);
}

unsigned char* X11Pixels::data() const {
  return drawn_.empty() ? reinterpret_cast<unsigned char*>(image_->data)
                        : reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(drawn_.data()));
}

int X11Pixels::stride() const { return drawn_.empty() ? image_->bytes_per_line : width() * 4; }

bool X11Pixels::share(int width, int height) {
  if (XShmQueryExtension(display_) == False) return false;
  const int screen = DefaultScreen(display_);
  image_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap, nullptr,
                           &segment_, width, height);
  if (image_ == nullptr) return false;
  const std::size_t bytes = static_cast<std::size_t>(image_->bytes_per_line) * height;
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  shared_ = segment_.shmid >= 0 && attach(bytes);
  if (!shared_) {
    image_->data = nullptr;
    XDestroyImage(image_);
    image_ = nullptr;
  }
  return shared_;
}

bool X11Pixels::attach(std::size_t bytes) {
  void* memory = shmat(segment_.shmid, nullptr, 0);
  // Marked for removal at once, before the server is asked to attach it (Linux lets it attach a
  // marked segment): it goes when both have let go, whenever and however the program ends.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (memory == reinterpret_cast<void*>(-1)) return false;
  segment_.shmaddr = image_->data = static_cast<char*>(memory);
  segment_.readOnly = True;
  // A server on another machine cannot attach, and says so with an error.
  X11ErrorTrap trap(display_);
  XShmAttach(display_, &segment_);
  if (trap.failed()) {
    shmdt(memory);
    return false;
  }
  // The first drawing writes every page: one call maps them all, rather than a fault each.
  madvise(memory, bytes, MADV_POPULATE_WRITE);
  return true;
}

void X11Pixels::allocate(int width, int height) {
  const int screen = DefaultScreen(display_);
  const int stride = width * (format_.bitsPerPixel / 8);
  auto* data = static_cast<char*>(std::calloc(static_cast<std::size_t>(stride) * std::max(height, 1), 1));
  if (data == nullptr) throw std::bad_alloc();
  image_ = XCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap, 0, data,
                        width, height, format_.bitsPerPixel, stride);
  if (image_ == nullptr) {
    std::free(data);
    throw std::bad_alloc();
  }
  // Ours as the processor lays them out; Xlib turns them round for a server that differs.
  image_->byte_order = LSBFirst;
}

void X11Pixels::convert(const TRect& rect) {
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    const std::uint32_t* from = &drawn_[static_cast<std::size_t>(y) * width()];
    char* to = image_->data + static_cast<long>(y) * image_->bytes_per_line;
    if (format_.bitsPerPixel == 16)
      for (int x = rect.Left; x < rect.Right; ++x)
        reinterpret_cast<std::uint16_t*>(to)[x] = static_cast<std::uint16_t>(format_.convert(from[x]));
    else
      for (int x = rect.Left; x < rect.Right; ++x) reinterpret_cast<std::uint32_t*>(to)[x] = format_.convert(from[x]);
  }
}

void X11Pixels::put(Window window, GC gc, const TRect& rect) {
  const TRect at = Intersect(rect, area());
  if (at.IsEmpty()) return;
  const TRect r{at.Left - origin_.X, at.Top - origin_.Y, at.Right - origin_.X, at.Bottom - origin_.Y};
  if (!drawn_.empty()) convert(r);
  const unsigned w = r.Width(), h = r.Height();
  if (shared_)
    XShmPutImage(display_, window, gc, image_, r.Left, r.Top, at.Left, at.Top, w, h, False);
  else
    XPutImage(display_, window, gc, image_, r.Left, r.Top, at.Left, at.Top, w, h);
}
