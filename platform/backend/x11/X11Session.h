#pragma once

#include <string>
#include <vector>

#include "platform/backend/NativeBackend.h"
#include "platform/backend/x11/X11.h"

// How the connection's errors are handled, for the whole process. Call once, before the
// connection opens: onDisplayLost speaks when the connection breaks, and then the process ends
// with exit code 1. An error the server reports for a request is not the end of the program: the
// request that expects one asks a trap; any other is told to onDisplayError, the first one only.
void HandleX11Errors(DisplayLostHandler onDisplayLost, DisplayErrorHandler onDisplayError);

// Catches the errors the server reports for the requests made while it lives, and for those
// alone: an error of an earlier request is not blamed on them. Traps nest.
class X11ErrorTrap {
 public:
  explicit X11ErrorTrap(Display* display);
  ~X11ErrorTrap();
  X11ErrorTrap(const X11ErrorTrap&) = delete;
  X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

  // Whether the server refused one of those requests; waits for its answer to all of them.
  bool failed();
  // Called by the error handler.
  static bool Catch(const XErrorEvent& error);

 private:
  Display* display_;
  unsigned long first_;
  X11ErrorTrap* outer_;
  bool failed_ = false;
};

// A property of 32-bit values (window IDs, atoms, cardinals), as longs, as Xlib hands them out;
// false where the window has no such property of that type.
bool ReadLongs(Display* display, Window window, Atom property, Atom type, std::vector<long>& out);

// The X resource database as the root window holds it now (xrdb's text); empty without one.
std::string X11Resources(Display* display);
