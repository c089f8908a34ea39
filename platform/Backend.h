#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

// Straight ARGB pixels, row by row.
struct TIcon {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

struct WindowOptions {
  std::string title;
  int left = 0;
  int top = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  const TIcon* icon = nullptr;
};

// One top-level window of the window system. It is created hidden; its pixels can be drawn on
// at once, and reach the screen when presented.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual void show(TWindowState state) = 0;
  virtual void hide() = 0;
  virtual void setTitle(const std::string& title) = 0;
  // The client area's pixels, valid until the next Resized event; null when there are none.
  virtual cairo_surface_t* surface() = 0;
  virtual int scale() const { return 1; }
  // In logical pixels.
  virtual int clientWidth() const = 0;
  virtual int clientHeight() const = 0;
  virtual void present() = 0;
  virtual void captureMouse(bool on) = 0;
};

// The window system: the seam between the controls and SDL, or an off-screen stand-in.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) = 0;
  // Blocks until an event arrives; false when no event will ever come.
  virtual bool waitEvent(Event& event) = 0;
  // Takes a pending event without waiting; false when there is none.
  virtual bool pollEvent(Event& event) = 0;
  // Modal: returns when the user has closed the box; input that reached the program's windows
  // meanwhile is dropped.
  virtual void showError(const std::string& title, const std::string& message) = 0;
};
