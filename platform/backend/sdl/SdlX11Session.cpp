#include "platform/backend/sdl/SdlX11Session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

XErrorHandler previousErrorHandler = nullptr;
DisplayLostHandler displayLost = nullptr;

// SDL keeps a second connection through which it sends a wake-up message to our own window
// whenever an event is queued while the loop waits. Such a message can still be on its way when
// the window is destroyed at shutdown; the server then answers BadWindow, and Xlib's default
// handler would print it and exit(1) while SDL closes that connection. A wake-up for a window
// that is gone has nothing left to wake, so that one error is dropped; every other goes on to
// the handler that was there before.
int ignoreLateWakeUps(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previousErrorHandler != nullptr ? previousErrorHandler(display, error) : 0;
}

// Xlib calls this when the connection to the server breaks and ends the process if it returns.
int reportLostServer(Display*) {
  if (displayLost != nullptr) displayLost();
  std::fflush(stderr);
  // Nothing that runs at exit may talk to the server any more.
  _exit(1);
}

bool isSocket(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// SDL asks the session bus for input methods. Without a bus, libdbus would start one through
// dbus-launch, which stays behind after the program ends; with no bus there is no input method
// to ask either, so the address is pointed at nothing.
void keepDBusFromLaunchingABus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeDir != nullptr && isSocket(std::string(runtimeDir) + "/bus")) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace

void PrepareX11Session(DisplayLostHandler onDisplayLost) {
  displayLost = onDisplayLost;
  previousErrorHandler = XSetErrorHandler(ignoreLateWakeUps);
  XSetIOErrorHandler(reportLostServer);
  keepDBusFromLaunchingABus();
}

std::string X11Resources() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return {};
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
  XCloseDisplay(display);
  return resources;
}
