#pragma once

// The real window system on Linux, straight on Xlib, with the rasteriser every target shares
// drawing into each window's pixels (X11Pixels: shared memory where the server can reach it).
//
// Implements: any number of top-level windows, each with title, icon, WM_CLASS, _NET_WM_PID and
// WM_DELETE_WINDOW; maximized and full screen through the window manager's _NET_WM_STATE, or
// by the window itself where no window manager runs; press, release, double click (500 ms,
// 4 pixels), motion, wheel (buttons 4 to 7), pointer grab; keys by their meaning through XKB,
// repeats told apart; focus, enter, leave, exposure and size changes; the scale from Xft.dpi,
// the work area from _NET_WORKAREA; SIGTERM, SIGINT and SIGHUP as a request to end, after which
// the process ends with the backend, without waiting for the server.
// Pixels to TrueColor screens of 15, 16, 24 and 30 bits (converted where not 24), kept for the
// picture area alone; the server fills the rest of the window with its colour.
// Lacks: an error box of its own (the application builds one of its controls), screens with
// colour maps (8 bits), input methods.
#include <map>
#include <memory>
#include <set>

#include "platform/backend/DoubleClick.h"
#include "platform/backend/EventQueue.h"
#include "platform/backend/NativeBackend.h"
#include "platform/backend/x11/X11.h"
#include "platform/backend/x11/X11Atoms.h"
#include "platform/backend/x11/X11Clock.h"
#include "platform/backend/x11/X11PixelFormat.h"

class X11Window;

class X11Backend : public Backend {
 public:
  // Throws DisplayUnavailable when no display is named, the one named refuses, or its screen is
  // not TrueColor.
  static std::unique_ptr<X11Backend> Open(DisplayLostHandler onDisplayLost, DisplayErrorHandler onDisplayError);
  ~X11Backend() override;

  std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) override;
  bool waitEvent(Event& event) override;
  bool pollEvent(Event& event) override;
  // From GDK_SCALE or the X server's Xft.dpi, read afresh.
  ScaleRequest desktopScale() override;
  TPoint workArea() override;

  // What the windows share.
  Display* display() const { return display_; }
  const X11Atoms& atoms() const { return atoms_; }
  const X11PixelFormat& pixelFormat() const { return format_; }
  // Whether a window manager runs, which places, frames, maximizes and focuses the windows.
  bool hasWindowManager() const;
  // Whether the program ends because of SIGTERM, SIGINT or SIGHUP: then nothing more is asked of
  // the server, which may no longer answer, and the process ends with the backend.
  bool endedBySignal() const { return endedBySignal_; }
  // The screen less its panels, in root coordinates.
  TRect workAreaRect() const;
  void added(Window id, X11Window& window) { windows_[id] = &window; }
  // An event that no X event brings: it is handed out before those that follow.
  void post(const Event& event) { posted_.push(event); }
  void removed(Window id) { windows_.erase(id); }

 private:
  X11Backend(Display* display, const X11PixelFormat& format, int quitSignals);
  bool nextEvent(Event& event, bool wait);
  bool translate(XEvent& in, Event& out);
  bool translatePointer(const XEvent& in, Event& out);
  bool translateKey(XEvent& in, Event& out);
  bool translateMessage(const XClientMessageEvent& in, Event& out);
  X11Window* windowFor(Window id) const;

  Display* display_;
  X11Atoms atoms_;
  X11PixelFormat format_;
  int quitSignals_;
  // Whether the server reports a key held down as repeated presses without releases between.
  bool detectableRepeat_ = false;
  bool endedBySignal_ = false;
  std::map<Window, X11Window*> windows_;
  EventQueue posted_;
  ServerClock clock_;
  DoubleClick doubleClick_;
  // The keys held down, by key code, to tell a repeat from a new press.
  std::set<unsigned> keysDown_;
};
