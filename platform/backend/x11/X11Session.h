#pragma once

#include <string>
#include <vector>

#include "platform/backend/NativeBackend.h"
#include "platform/backend/x11/X11.h"

// How the connection's errors are handled, for the whole process. Call once, before the
// connection opens: the handler speaks when the connection breaks, and then the process ends
// with exit code 1. An error the server reports for a request is not the end of the program
// (one for a window that has just gone is harmless), so it is counted, not fatal.
void HandleX11Errors(DisplayLostHandler onDisplayLost);

// The number of errors the server has reported so far, to tell whether a request failed.
unsigned long X11ErrorCount();

// A property of 32-bit values (window IDs, atoms, cardinals), as longs, as Xlib hands them out;
// false where the window has no such property of that type.
bool ReadLongs(Display* display, Window window, Atom property, Atom type, std::vector<long>& out);

// The X resource database as the root window holds it now (xrdb's text); empty without one.
std::string X11Resources(Display* display);
