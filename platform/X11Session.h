#pragma once

// What the program needs to settle with the X server and the session before SDL opens them.
// Call once, before SDL_Init.
void PrepareX11Session();
