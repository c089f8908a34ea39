#pragma once

// The window system in the browser. Implements: one window, the room of the page's element
// "stage" (else the viewport) when maximized, following it; in it the page's <canvas
// id="canvas"> as large as the picture area, on whole CSS pixels, the room's background the
// window's colour; the canvas's pixels are memory that reaches it by putImageData for the
// rectangles drawn since the last present; full screen is the room's. Input through
// <emscripten/html5.h>: mouse presses on the canvas, moves and releases on the canvas or, while
// a press holds the mouse, anywhere; a touch or a pen as the left button; the wheel, keys and
// focus on the canvas; the page's
// resizing and a change of its device pixel ratio, each a Resized. The browser owns
// the loop: every callback queues its event and lets the application take it at once. The
// error box is a modal <dialog> of the page. Lacks: a second window, minimizing, a window icon
// (the page's links name it), and Ctrl+Plus, Ctrl+Minus and Ctrl+0, which stay the browser's
// zoom. Closing the window hides the canvas and raises "windowclosed" on it for the page.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/EventQueue.h"
#include "platform/backend/NativeBackend.h"

class WebWindow;

class WebBackend : public Backend {
 public:
  // Throws DisplayUnavailable when the page has no canvas for the window.
  static std::unique_ptr<WebBackend> Open();
  ~WebBackend() override;

  std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) override;
  bool waitEvent(Event& event) override { return events_.take(event); }
  bool pollEvent(Event& event) override { return events_.take(event); }
  bool ownsLoop() const override { return true; }
  // Takes what is queued already at once.
  void whenEventsArrive(std::function<void()> take) override;
  bool showError(const std::string& title, const std::string& message) override;
  // From the page's device pixel ratio, as the desktop's rule turns dots per inch into a scale.
  // The work area is the page's room for the window.
  ScaleRequest desktopScale() override;
  TPoint workArea() override;

  // What the page's callbacks report: queued, and taken by the application at once.
  void deliver(const Event& event);
  WebWindow* window() const { return window_; }

 private:
  WebBackend();
  friend class WebWindow;

  EventQueue events_;
  std::function<void()> take_;
  bool taking_ = false;
  WebWindow* window_ = nullptr;
};
