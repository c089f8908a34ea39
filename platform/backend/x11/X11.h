#pragma once

// Xlib for the files of this folder. X.h names two event types as the layer names its own
// (Event::FocusIn, Event::FocusOut); the server's keep their values under other names here.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

constexpr int kXFocusIn = FocusIn;
constexpr int kXFocusOut = FocusOut;
#undef FocusIn
#undef FocusOut
