#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/backend/Backend.h"

// No screen to open a window on: none is named, or the one named refused; detail() is the window
// system's own reason, if it gave one.
class DisplayUnavailable : public std::runtime_error {
 public:
  // None named, refused, or one whose pixels the program cannot serve.
  enum class Reason { NoneNamed, Refused, Unsupported };
  DisplayUnavailable(Reason reason, const std::string& detail)
      : std::runtime_error(detail), reason_(reason), detail_(detail) {}
  Reason reason() const { return reason_; }
  const std::string& detail() const { return detail_; }

 private:
  Reason reason_;
  std::string detail_;
};

// Called when the connection to the display breaks under the running program, to say so; the
// process ends with exit code 1 once it returns. It may do no more than write to stderr.
using DisplayLostHandler = void (*)();

// Called once, for the first error that the display reports for a request that did not expect
// one, with the display's own words for it; the program goes on.
using DisplayErrorHandler = void (*)(const std::string& detail);

// The window system of the target the program is built for. Throws DisplayUnavailable.
std::unique_ptr<Backend> OpenNativeBackend(DisplayLostHandler onDisplayLost, DisplayErrorHandler onDisplayError);
