#pragma once

#include <memory>
#include <stdexcept>

#include "platform/Backend.h"

// No screen to open a window on.
class DisplayUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The window system of the target the program is built for: SDL2 on Linux, Win32 on Windows.
// Throws DisplayUnavailable.
std::unique_ptr<Backend> OpenNativeBackend();
