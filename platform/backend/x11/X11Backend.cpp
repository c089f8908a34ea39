#include "platform/backend/x11/X11Backend.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <malloc.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend/x11/X11Keys.h"
#include "platform/backend/x11/X11Session.h"
#include "platform/backend/x11/X11Window.h"
#include "platform/system/QuitSignals.h"

std::unique_ptr<X11Backend> X11Backend::Open(DisplayLostHandler onDisplayLost, DisplayErrorHandler onDisplayError) {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') throw DisplayUnavailable(DisplayUnavailable::Reason::NoneNamed, "");
  HandleX11Errors(onDisplayLost, onDisplayError);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    throw DisplayUnavailable(DisplayUnavailable::Reason::Refused, std::string("cannot open display ") + name);
  std::string why;
  const std::optional<X11PixelFormat> format = X11PixelFormat::OfScreen(display, why);
  if (!format) {
    XCloseDisplay(display);
    throw DisplayUnavailable(DisplayUnavailable::Reason::Unsupported, why);
  }
  return std::unique_ptr<X11Backend>(new X11Backend(display, *format, AnnounceQuitSignals()));
}

X11Backend::X11Backend(Display* display, const X11PixelFormat& format, int quitSignals)
    : display_(display), atoms_(display), format_(format), quitSignals_(quitSignals) {
  // Pixel buffers of megabytes come and go with every resize and zoom step. glibc raises its
  // threshold for mapping memory of its own each time such a buffer is freed and puts the next
  // ones on its heap, which it never gives back whole: held fixed, every large buffer returns to
  // the system when freed, and the process stays the size of what it shows.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display_, True, &supported);
  detectableRepeat_ = supported == True;
}

X11Backend::~X11Backend() {
  // Ended by a signal, the program has done all it does as the user would end it; closing the
  // connection would wait for a server that may no longer answer.
  if (endedBySignal_) {
    std::fflush(nullptr);
    _exit(0);
  }
  XCloseDisplay(display_);
}

std::unique_ptr<NativeWindow> X11Backend::createWindow(const WindowOptions& options) {
  return std::make_unique<X11Window>(*this, options);
}

X11Window* X11Backend::windowFor(Window id) const {
  const auto it = windows_.find(id);
  return it != windows_.end() ? it->second : nullptr;
}

bool X11Backend::hasWindowManager() const {
  // The window manager names a window of its own that names itself back; a stale name left by
  // one that has gone does not count.
  std::vector<long> check, self;
  const Window root = DefaultRootWindow(display_);
  if (!ReadLongs(display_, root, atoms_._NET_SUPPORTING_WM_CHECK, XA_WINDOW, check)) return false;
  X11ErrorTrap trap(display_);
  const bool named =
      ReadLongs(display_, static_cast<Window>(check[0]), atoms_._NET_SUPPORTING_WM_CHECK, XA_WINDOW, self);
  return !trap.failed() && named && self[0] == check[0];
}

TRect X11Backend::workAreaRect() const {
  const Screen* screen = DefaultScreenOfDisplay(display_);
  std::vector<long> area;
  if (hasWindowManager() && ReadLongs(display_, DefaultRootWindow(display_), atoms_._NET_WORKAREA, XA_CARDINAL, area) &&
      area.size() >= 4 && area[2] > 0 && area[3] > 0)
    return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[0] + area[2]),
            static_cast<int>(area[1] + area[3])};
  return {0, 0, screen->width, screen->height};
}

TPoint X11Backend::workArea() {
  const TRect area = workAreaRect();
  return {area.Width(), area.Height()};
}

ScaleRequest X11Backend::desktopScale() {
  return ChooseScale(std::nullopt, std::getenv("GDK_SCALE"), X11Resources(display_));
}

bool X11Backend::waitEvent(Event& event) { return nextEvent(event, true); }
bool X11Backend::pollEvent(Event& event) { return nextEvent(event, false); }

bool X11Backend::nextEvent(Event& event, bool wait) {
  for (;;) {
    if (TakeQuitSignal()) {
      endedBySignal_ = true;
      event = Event{.type = Event::QuitRequested};
      return true;
    }
    if (posted_.take(event)) return true;
    while (XPending(display_) > 0) {
      XEvent in;
      XNextEvent(display_, &in);
      if (translate(in, event)) return true;
    }
    if (!wait) return false;
    // Blocks until the server or a signal says something; what we sent must be on its way first.
    // Flushing may itself read events into Xlib's queue, after which the socket no longer shows
    // them: those are taken first, or the program would wait for what it already has.
    XFlush(display_);
    if (XEventsQueued(display_, QueuedAlready) > 0) continue;
    pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {quitSignals_, POLLIN, 0}};
    poll(watched, quitSignals_ >= 0 ? 2 : 1, -1);
  }
}

bool X11Backend::translate(XEvent& in, Event& out) {
  out = Event{};
  if (in.type == MappingNotify) {
    XRefreshKeyboardMapping(&in.xmapping);
    return false;
  }
  X11Window* window = windowFor(in.xany.window);
  if (window == nullptr) return false;
  out.window = window;
  switch (in.type) {
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify: return translatePointer(in, out);
    case KeyPress:
    case KeyRelease: return translateKey(in, out);
    case ClientMessage: return translateMessage(in.xclient, out);
    case Expose: {
      const XExposeEvent& e = in.xexpose;
      if (window->exposedFromPixels({e.x, e.y, e.x + e.width, e.y + e.height})) return false;
      // Otherwise one repaint for the whole series.
      out.type = Event::Exposed;
      return e.count == 0;
    }
    case ConfigureNotify:
      out.type = Event::Resized;
      return window->configured(in.xconfigure.width, in.xconfigure.height);
    case MapNotify: window->mapped(); return false;
    case PropertyNotify:
      // The window manager's word on full screen counts as a change of size.
      out.type = Event::Resized;
      return in.xproperty.atom == atoms_._NET_WM_STATE && window->stateChanged();
    case kXFocusIn:
    case kXFocusOut: {
      // The grabs of the window manager are no change of focus; the keys held go with a real one.
      const bool moved = in.xfocus.mode != NotifyGrab && in.xfocus.mode != NotifyUngrab &&
                         in.xfocus.detail != NotifyPointer && in.xfocus.detail != NotifyInferior;
      if (moved) keysDown_.clear();
      out.type = in.type == kXFocusIn ? Event::FocusIn : Event::FocusOut;
      return moved;
    }
    case EnterNotify:
    case LeaveNotify:
      out.type = in.type == EnterNotify ? Event::MouseEnter : Event::MouseLeave;
      return in.xcrossing.mode == NotifyNormal;
    default: return false;
  }
}

namespace {

bool translateButton(unsigned button, TMouseButton& out) {
  switch (button) {
    case Button1: out = mbLeft; return true;
    case Button2: out = mbMiddle; return true;
    case Button3: out = mbRight; return true;
    default: return false;
  }
}

// Buttons 4 and 5 turn the wheel away from the user and towards, 6 and 7 tilt it left and right.
bool translateWheel(unsigned button, Event& out) {
  if (button < 4 || button > 7) return false;
  out.type = Event::MouseWheel;
  out.wheelY = button == 4 ? 1 : button == 5 ? -1 : 0;
  out.wheelX = button == 6 ? -1 : button == 7 ? 1 : 0;
  return true;
}

}  // namespace

bool X11Backend::translatePointer(const XEvent& in, Event& out) {
  auto& window = static_cast<X11Window&>(*out.window);
  if (in.type == MotionNotify) {
    out.type = Event::MouseMove;
    const TPoint at = window.logical(in.xmotion.x, in.xmotion.y);
    out.x = at.X;
    out.y = at.Y;
    return true;
  }
  const XButtonEvent& button = in.xbutton;
  const TPoint at = window.logical(button.x, button.y);
  out.x = at.X;
  out.y = at.Y;
  out.shift = (button.state & ShiftMask) != 0;
  if (translateWheel(button.button, out)) return in.type == ButtonPress;
  if (!translateButton(button.button, out.button)) return false;
  out.type = in.type == ButtonPress ? Event::MouseDown : Event::MouseUp;
  if (in.type == ButtonPress)
    out.doubleClick = doubleClick_.press(static_cast<double>(clock_.milliseconds(button.time)), button.x_root,
                                         button.y_root, static_cast<int>(button.button));
  return true;
}

bool X11Backend::translateKey(XEvent& in, Event& out) {
  XKeyEvent& key = in.xkey;
  const bool press = in.type == KeyPress;
  // Where the server cannot tell a repeat itself, it sends a release and a press at one moment.
  if (!press && !detectableRepeat_ && XEventsQueued(display_, QueuedAfterReading) > 0) {
    XEvent next;
    XPeekEvent(display_, &next);
    if (next.type == KeyPress && next.xkey.keycode == key.keycode && next.xkey.time == key.time) return false;
  }
  out.type = press ? Event::KeyDown : Event::KeyUp;
  out.repeat = press && !keysDown_.insert(key.keycode).second;
  if (!press) keysDown_.erase(key.keycode);
  KeySym symbol = NoSymbol;
  // The symbol as the layout's level for Shift gives it; Ctrl and Alt change no symbol.
  char text[8];
  XLookupString(&key, text, sizeof text, &symbol, nullptr);
  out.key = KeyFromSymbol(symbol);
  out.letter = LetterFromSymbol(symbol);
  out.shift = (key.state & ShiftMask) != 0;
  out.ctrl = (key.state & ControlMask) != 0;
  out.alt = (key.state & Mod1Mask) != 0;
  return true;
}

bool X11Backend::translateMessage(const XClientMessageEvent& in, Event& out) {
  if (in.message_type != atoms_.WM_PROTOCOLS) return false;
  const auto protocol = static_cast<Atom>(in.data.l[0]);
  if (protocol == atoms_._NET_WM_PING) {
    // The window manager asks whether we still answer: the message goes back to the root.
    XEvent reply{};
    reply.xclient = in;
    reply.xclient.window = DefaultRootWindow(display_);
    XSendEvent(display_, reply.xclient.window, False, SubstructureRedirectMask | SubstructureNotifyMask, &reply);
    return false;
  }
  out.type = Event::CloseRequested;
  return protocol == atoms_.WM_DELETE_WINDOW;
}

std::unique_ptr<Backend> OpenNativeBackend(DisplayLostHandler onDisplayLost, DisplayErrorHandler onDisplayError) {
  return X11Backend::Open(onDisplayLost, onDisplayError);
}
