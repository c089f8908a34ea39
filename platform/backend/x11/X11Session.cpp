#include "platform/backend/x11/X11Session.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <cstdio>

namespace {

DisplayLostHandler displayLost = nullptr;
unsigned long errorCount = 0;

int countError(Display*, XErrorEvent*) {
  ++errorCount;
  return 0;
}

// Xlib calls this when the connection to the server breaks and ends the process if it returns.
int reportLostServer(Display*) {
  if (displayLost != nullptr) displayLost();
  std::fflush(stderr);
  // Nothing that runs at exit may talk to the server any more.
  _exit(1);
}

}  // namespace

void HandleX11Errors(DisplayLostHandler onDisplayLost) {
  displayLost = onDisplayLost;
  XSetErrorHandler(countError);
  XSetIOErrorHandler(reportLostServer);
}

unsigned long X11ErrorCount() { return errorCount; }

bool ReadLongs(Display* display, Window window, Atom property, Atom type, std::vector<long>& out) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const bool read = XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count,
                                       &remaining, &data) == Success &&
                    data != nullptr && actual == type && format == 32;
  if (read) out.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
  if (data != nullptr) XFree(data);
  return read && !out.empty();
}

std::string X11Resources(Display* display) {
  std::string resources;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // The root window's property, not Xlib's copy from when the connection opened: settings
  // changed since then count.
  if (XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0, 1 << 20, False, XA_STRING, &type,
                         &format, &count, &remaining, &data) == Success &&
      data != nullptr && type == XA_STRING && format == 8)
    resources.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  return resources;
}
