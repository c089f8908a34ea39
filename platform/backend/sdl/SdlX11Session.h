#pragma once

#include <string>

#include "platform/backend/NativeBackend.h"

// What the program needs to settle with the X server and the session before SDL opens them.
// Call once, before SDL_Init; the handler speaks when the connection breaks.
void PrepareX11Session(DisplayLostHandler onDisplayLost);

// The X resource database as the root window holds it now (xrdb's text); empty without one.
std::string X11Resources();
