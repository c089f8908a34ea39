#pragma once

class WebBackend;

// The page's input, translated into the back-end's events: registered on the canvas and the
// page, and removed again.
void StartWebInput(WebBackend& backend);
void StopWebInput();
