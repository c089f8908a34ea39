#pragma once

#include <string>

// What the program needs to settle with the X server and the session before SDL opens them.
// Call once, before SDL_Init.
void PrepareX11Session();

// The X resource database as the root window holds it now (xrdb's text); empty without one.
std::string X11Resources();
