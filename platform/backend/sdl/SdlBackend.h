#pragma once

// The real window system on Linux, through SDL2, with the Cairo image painter drawing straight
// into each window's pixels. It serves any number of top-level windows and hands each event to
// the window it is for, in logical pixels at the window's scale. Error boxes are SDL's own, and
// have no icon.
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/backend/NativeBackend.h"

struct SDL_Window;

class SdlBackend : public Backend {
 public:
  // Throws DisplayUnavailable when SDL finds no real display (SDL would otherwise fall back to
  // a driver that shows nothing and never delivers an event).
  static std::unique_ptr<SdlBackend> Open(DisplayLostHandler onDisplayLost);
  ~SdlBackend() override;

  std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) override;
  bool waitEvent(Event& event) override;
  bool pollEvent(Event& event) override;
  void showError(const std::string& title, const std::string& message) override;
  // From GDK_SCALE or the X server's Xft.dpi, read afresh.
  ScaleRequest desktopScale() override;
  TPoint workArea() override;

 private:
  SdlBackend() = default;
  class Window;
  bool translate(const union SDL_Event& in, Event& out);
  static bool at(Window* window, int x, int y, Event& out);
  bool deliverable(const union SDL_Event& in, Event& out);
  Window* windowFor(unsigned id) const;

  // The open windows by SDL's window ID; events for windows that are gone are dropped.
  std::map<unsigned, Window*> windows_;
};
