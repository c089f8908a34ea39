#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/backend/DeviceScale.h"
#include "platform/base/Event.h"
#include "platform/base/Icon.h"
#include "platform/paint/Painter.h"

// The window system would not make a window; what() is its reason.
class WindowNotCreated : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

class NativeWindow;

struct WindowOptions {
  std::string title;
  int left = 0;
  int top = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  const TIcon* icon = nullptr;
  // Device pixels per logical pixel, each way: any real number (DeviceScale.h).
  double scale = 1;
  // The window that this one is a dialog of: it stands centred over that one, above it, and
  // takes the keyboard when shown. Left and top are then passed over.
  const NativeWindow* owner = nullptr;
};

// One top-level window of the window system. It is created hidden; its pixels can be drawn on
// at once, and reach the screen when presented.
//
// What every back-end promises, and tests/contract checks against each of them:
// - Resized arrives after the client area's size has changed, and after every change of
//   fullScreen(), also where the size stays (a screen already covered without a window
//   manager). It may arrive more often than that, never less.
// - fullScreen() is the state the window is in now, not the one asked for.
// - scale() is the scale last given to setScale(); the window system never changes it.
// - Every pixel of the client area shows either what was last presented of the picture area
//   or the window's colour, after every resize, zoom and change of the picture area too; the
//   window keeps pixels for the picture area alone.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual void show(TWindowState state) = 0;
  virtual void hide() = 0;
  virtual void setTitle(const std::string& title) = 0;
  // Draws on the client area's pixels, in its coordinates, as far as the picture area reaches;
  // null while there are none (a window shrunk to nothing). Valid until the next Resized event
  // or change of the picture area.
  virtual Painter* painter() = 0;
  // The part of the client area that the program draws, in logical pixels, and the window's
  // colour, which the window system shows everywhere else: the window keeps pixels for that
  // part alone. The whole client area in the colour of the button faces until it is set; the
  // caller repaints after a change.
  virtual void setPictureArea(const TRect& area, TColor colour) = 0;
  // In logical pixels; a last logical pixel that the device pixels cover only in part counts
  // (LogicalExtent).
  virtual int clientWidth() const = 0;
  virtual int clientHeight() const = 0;
  virtual double scale() const = 0;
  // Draws every logical pixel scale device pixels wide and high from now on. A maximized window
  // keeps its size, any other its place and its logical size as far as the work area allows.
  // The painter changes with it; the caller repaints.
  virtual void setScale(double scale) = 0;
  // Puts what was drawn since the last present on the screen.
  virtual void present() = 0;
  virtual void captureMouse(bool on) = 0;
  // Asks to cover the whole screen without a frame, or to go back to where and how large the
  // window was. The window system may grant it later, or end full screen on its own (a browser
  // on Escape, a window manager's command).
  virtual void setFullScreen(bool on) = 0;
  // Whether the window covers the screen now, as the window system last said: not what was
  // asked for.
  virtual bool fullScreen() const = 0;
  // The client area in device pixels.
  virtual TPoint deviceClientSize() const = 0;
  // Whether Tab can lead the keyboard focus out of the window to what follows it (a canvas among
  // a page's other elements), rather than round its controls.
  virtual bool passesFocusOn() const { return false; }
  // The focus leaves the window with the Tab key under way, forwards or backwards.
  virtual void passFocusOn() {}
  // Where the screen shows only a part of the client area (a page that scrolls), scrolls so that
  // the rectangle of it, in logical pixels, is on the screen as far as it can be; the near edges
  // win where it is larger than the screen. Elsewhere the client area is on the screen whole.
  virtual void reveal(const TRect& area) { (void)area; }
};

// The window system: the seam between the controls and a real one, or an off-screen stand-in.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) = 0;
  // Blocks until an event arrives; false when no event will ever come.
  virtual bool waitEvent(Event& event) = 0;
  // Takes a pending event without waiting; false when there is none.
  virtual bool pollEvent(Event& event) = 0;
  // A window system that owns the loop (a browser page) is never waited on: it calls back
  // whenever events have been queued, and the application takes them then.
  virtual bool ownsLoop() const { return false; }
  virtual void whenEventsArrive(std::function<void()> take) { (void)take; }
  // The window system's own error box, modal: no input reaches the program's windows while it
  // is open, and what reached them meanwhile is dropped. It returns when the user has closed the
  // box, or at once where the window system owns the loop. False where the window system has no
  // such box, and the caller makes one of its own.
  virtual bool showError(const std::string& title, const std::string& message) {
    (void)title;
    (void)message;
    return false;
  }
  // The scale that the desktop's settings ask for, when the user names none.
  virtual ScaleRequest desktopScale() { return {}; }
  // The size of the screen less its panels, in device pixels.
  virtual TPoint workArea() = 0;
};
