// Preloaded into the program by the end-to-end tests: SDL's second X connection, the one it
// sends wake-ups through, never flushes on its own. Its requests then reach the server only
// when SDL closes it at shutdown, after the window is gone: the worst case of a race that
// otherwise happens now and then.
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int opened = 0;
Display* wakeUpConnection = nullptr;

}  // namespace

extern "C" Display* XOpenDisplay(const char* name) {
  static auto real = next<Display* (*)(const char*)>("XOpenDisplay");
  Display* display = real(name);
  // SDL opens its main connection first and the one for wake-ups right after it.
  if (++opened == 2) wakeUpConnection = display;
  return display;
}

extern "C" int XFlush(Display* display) {
  static auto real = next<int (*)(Display*)>("XFlush");
  if (display != nullptr && display == wakeUpConnection) return 1;
  return real(display);
}
