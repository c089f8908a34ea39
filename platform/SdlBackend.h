#pragma once

#include <memory>
#include <stdexcept>

#include "platform/Backend.h"

struct SDL_Window;

// No screen to open a window on.
class DisplayUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The real window system, through SDL2; Cairo draws straight into the window's pixels.
class SdlBackend : public Backend {
 public:
  // Throws DisplayUnavailable when SDL finds no real display (SDL would otherwise fall back to
  // a driver that shows nothing and never delivers an event).
  static std::unique_ptr<SdlBackend> Open();
  ~SdlBackend() override;

  std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) override;
  bool waitEvent(Event& event) override;
  bool pollEvent(Event& event) override;
  void showError(const std::string& title, const std::string& message) override;

 private:
  SdlBackend() = default;
  class Window;
  bool translate(const union SDL_Event& in, Event& out);

  Window* window_ = nullptr;
};
