#pragma once

#include <optional>

// Opens the main window at the scale asked for, else the desktop's, and runs it: on a desktop
// until it closes; in the browser, whose page owns the loop, the window goes on after the call
// returns. 0, or 1 where there is no display.
int OpenWindow(std::optional<int> scale);
