/*
 * Routes X errors for the whole process and reads window properties. An error goes first to the
 * chain of living traps, which starts at innermostTrap; one that no trap claims reaches the
 * installed handler, once per process. A broken connection ends the process instead. The property
 * readers copy what Xlib returns and free its buffer.
 */
#include "platform/backend/x11/X11Session.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

DisplayLostHandler displayLost = nullptr;
DisplayErrorHandler displayError = nullptr;
X11ErrorTrap* innermostTrap = nullptr;
bool errorTold = false;

int onError(Display* display, XErrorEvent* error) {
  if (X11ErrorTrap::Catch(*error) || errorTold) return 0;
  // Set before the handler is called, so that a further error meanwhile stays quiet.
  errorTold = true;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  if (displayError != nullptr)
    displayError(std::string(text) + " (request " + std::to_string(error->request_code) + "." +
                 std::to_string(error->minor_code) + ")");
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

void HandleX11Errors(DisplayLostHandler onDisplayLost, DisplayErrorHandler onDisplayError) {
  displayLost = onDisplayLost;
  displayError = onDisplayError;
  XSetErrorHandler(onError);
  XSetIOErrorHandler(reportLostServer);
}

// The serial of the next request marks where this trap's range begins.
X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display), first_(NextRequest(display)), outer_(innermostTrap) {
  innermostTrap = this;
}

// Traps must end in reverse order of their making, or the chain would point to a dead one.
X11ErrorTrap::~X11ErrorTrap() { innermostTrap = outer_; }

bool X11ErrorTrap::failed() {
  // Errors arrive asynchronously; the round trip has them handled before the flag is read.
  XSync(display_, False);
  return failed_;
}

bool X11ErrorTrap::Catch(const XErrorEvent& error) {
  // With an inner trap from serial 50 and an outer one from 30, error 40 passes the inner and
  // marks the outer.
  for (X11ErrorTrap* trap = innermostTrap; trap != nullptr; trap = trap->outer_)
    if (trap->display_ == error.display && error.serial >= trap->first_) {
      trap->failed_ = true;
      return true;
    }
  return false;
}

bool ReadLongs(Display* display, Window window, Atom property, Atom type, std::vector<long>& out) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so at most 1024 values are read.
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
  // Xlib may hand out a buffer even where the format did not match.
  if (data != nullptr) XFree(data);
  return resources;
}
