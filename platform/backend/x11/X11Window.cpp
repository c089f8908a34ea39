#include "platform/backend/x11/X11Window.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/backend/PictureArea.h"
#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/X11Session.h"
#include "platform/base/Scaling.h"
#include "platform/paint/ImageRaster.h"
#include "platform/system/ExecutableName.h"

namespace {

constexpr long kEvents = ExposureMask | StructureNotifyMask | PropertyChangeMask | FocusChangeMask | KeyPressMask |
                         KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask |
                         LeaveWindowMask;

void setCardinals(Display* display, Window window, Atom property, const std::vector<long>& values) {
  XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

void setAtoms(Display* display, Window window, Atom property, const std::vector<Atom>& values) {
  XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

}  // namespace

X11Window::X11Window(X11Backend& backend, const WindowOptions& options)
    : backend_(backend),
      display_(backend.display()),
      scale_(options.scale),
      size_{std::max(1, DeviceEdge(options.clientWidth, options.scale)),
            std::max(1, DeviceEdge(options.clientHeight, options.scale))},
      restored_({options.clientWidth, options.clientHeight}),
      modal_(options.owner != nullptr) {
  const auto* owner = dynamic_cast<const X11Window*>(options.owner);
  TPoint at{options.left, options.top};
  if (owner != nullptr) {
    const TPoint ownerAt = owner->originOnScreen();
    at = {ownerAt.X + (owner->size_.X - size_.X) / 2, ownerAt.Y + (owner->size_.Y - size_.Y) / 2};
  }
  XSetWindowAttributes attributes{};
  // The window shows its pixels and nothing else: the server neither clears it first nor moves
  // its pixels about when it grows.
  attributes.background_pixmap = None;
  attributes.bit_gravity = NorthWestGravity;
  attributes.event_mask = kEvents;
  X11ErrorTrap trap(display_);
  id_ = XCreateWindow(display_, DefaultRootWindow(display_), at.X, at.Y, size_.X, size_.Y, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
  if (trap.failed()) throw WindowNotCreated("the X server made no window");
  gc_ = XCreateGC(display_, id_, 0, nullptr);
  setProperties(options, at);
  if (owner != nullptr) setDialogOf(owner->id_);
  backend_.added(id_, *this);
}

X11Window::~X11Window() {
  backend_.removed(id_);
  dropPixels();
  // The server, which may no longer answer, is not asked to clean up after a program that a
  // signal ends: it does so itself once the connection closes.
  if (backend_.endedBySignal()) return;
  XFreeGC(display_, gc_);
  XDestroyWindow(display_, id_);
  XFlush(display_);
}

void X11Window::setProperties(const WindowOptions& options, TPoint at) {
  setTitle(options.title);
  XSizeHints* size = XAllocSizeHints();
  // A dialog's place is ours to choose, and it is where its client area goes (static gravity),
  // to centre that over its owner's; the main window's is the window manager's to improve on.
  size->flags = (modal_ ? USPosition | PWinGravity : PPosition) | PSize;
  size->win_gravity = StaticGravity;
  // A dialog keeps the size its content needs.
  if (modal_) {
    size->flags |= PMinSize | PMaxSize;
    size->min_width = size->max_width = size_.X;
    size->min_height = size->max_height = size_.Y;
  }
  size->x = at.X;
  size->y = at.Y;
  size->width = size_.X;
  size->height = size_.Y;
  XSetWMNormalHints(display_, id_, size);
  XFree(size);
  setInitialState(NormalState);
  // The desktop entry finds its windows by this class.
  std::string name = ExecutableName();
  XClassHint* hint = XAllocClassHint();
  hint->res_name = name.data();
  hint->res_class = name.data();
  XSetClassHint(display_, id_, hint);
  XFree(hint);
  char host[HOST_NAME_MAX + 1] = {};
  if (gethostname(host, sizeof host - 1) == 0)
    XChangeProperty(display_, id_, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<unsigned char*>(host), static_cast<int>(std::char_traits<char>::length(host)));
  const X11Atoms& atoms = backend_.atoms();
  setCardinals(display_, id_, atoms._NET_WM_PID, {static_cast<long>(getpid())});
  Atom protocols[] = {atoms.WM_DELETE_WINDOW, atoms._NET_WM_PING};
  XSetWMProtocols(display_, id_, protocols, 2);
  if (options.icon != nullptr && !options.icon->Pixels.empty()) setIcon(*options.icon);
}

void X11Window::setInitialState(int state) {
  XWMHints* hints = XAllocWMHints();
  hints->flags = InputHint | StateHint;
  hints->input = True;
  hints->initial_state = state;
  XSetWMHints(display_, id_, hints);
  XFree(hints);
}

void X11Window::setIcon(const TIcon& icon) {
  // Width, height, then the pixels as ARGB, each in a long whatever its size.
  std::vector<long> values{icon.Width, icon.Height};
  values.insert(values.end(), icon.Pixels.begin(), icon.Pixels.end());
  setCardinals(display_, id_, backend_.atoms()._NET_WM_ICON, values);
}

void X11Window::setDialogOf(Window owner) {
  const X11Atoms& atoms = backend_.atoms();
  XSetTransientForHint(display_, id_, owner);
  setAtoms(display_, id_, atoms._NET_WM_WINDOW_TYPE, {atoms._NET_WM_WINDOW_TYPE_DIALOG});
  setAtoms(display_, id_, atoms._NET_WM_STATE, {atoms._NET_WM_STATE_MODAL});
}

void X11Window::setTitle(const std::string& title) {
  const X11Atoms& atoms = backend_.atoms();
  for (Atom property : {static_cast<Atom>(XA_WM_NAME), atoms._NET_WM_NAME})
    XChangeProperty(display_, id_, property, atoms.UTF8_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

void X11Window::show(TWindowState state) {
  const X11Atoms& atoms = backend_.atoms();
  if (state == wsMaximized) {
    maximized_ = true;
    // Asked before the window is mapped, a window manager maps it maximized.
    if (backend_.hasWindowManager())
      setAtoms(display_, id_, atoms._NET_WM_STATE,
               {atoms._NET_WM_STATE_MAXIMIZED_VERT, atoms._NET_WM_STATE_MAXIMIZED_HORZ});
    else
      cover(backend_.workAreaRect());
  }
  if (state == wsMinimized) setInitialState(IconicState);
  XMapRaised(display_, id_);
  XFlush(display_);
}

void X11Window::hide() {
  XWithdrawWindow(display_, id_, DefaultScreen(display_));
  XFlush(display_);
}

void X11Window::mapped() {
  mapped_ = true;
  // Nobody else gives the keyboard to a window where no window manager runs; a dialog takes it
  // at once in any case.
  if (modal_ || !backend_.hasWindowManager()) XSetInputFocus(display_, id_, RevertToParent, CurrentTime);
}

Painter* X11Window::painter() {
  // Nothing drawn before the window is on the screen could be seen: a maximized window's first
  // size is not yet its real one, and its first exposure repaints it all anyway.
  if (!mapped_ || size_.X <= 0 || size_.Y <= 0) {
    dropPixels();
    return nullptr;
  }
  const TRect area = devicePictureArea();
  if (area.IsEmpty()) {
    dropPixels();
    return nullptr;
  }
  if (painter_ == nullptr || pixels_->area() != area) {
    dropPixels();
    pixels_ = std::make_unique<X11Pixels>(display_, backend_.pixelFormat(), area.Width(), area.Height(),
                                          TPoint{area.Left, area.Top});
    painter_ = std::make_unique<MemoryPainter>(reinterpret_cast<std::uint32_t*>(pixels_->data()), area.Width(),
                                               area.Height(), pixels_->stride(), scale_, TPoint{area.Left, area.Top});
  }
  return painter_.get();
}

void X11Window::setPictureArea(const TRect& area, TColor colour) {
  pictureArea_ = area;
  colour_ = colour;
  aroundToFill_ = true;
}

TRect X11Window::devicePictureArea() const {
  return pictureArea_ ? DevicePictureArea(*pictureArea_, scale_, size_) : TRect{0, 0, size_.X, size_.Y};
}

void X11Window::fillAround(const TRect& rect) {
  const TRect area = devicePictureArea();
  const std::uint32_t xrgb = ImageRaster::Pixel(colour_) & 0xFFFFFF;
  XSetForeground(display_, gc_, backend_.pixelFormat().convert(xrgb));
  for (const TRect& strip :
       {TRect{0, 0, size_.X, area.Top}, TRect{0, area.Bottom, size_.X, size_.Y},
        TRect{0, area.Top, area.Left, area.Bottom}, TRect{area.Right, area.Top, size_.X, area.Bottom}}) {
    const TRect r = Intersect(strip, rect);
    if (!r.IsEmpty()) XFillRectangle(display_, id_, gc_, r.Left, r.Top, r.Width(), r.Height());
  }
  if (area.IsEmpty()) XFillRectangle(display_, id_, gc_, rect.Left, rect.Top, rect.Width(), rect.Height());
}

void X11Window::dropPixels() {
  shown_ = false;
  painter_.reset();
  pixels_.reset();
}

int X11Window::clientWidth() const { return LogicalExtent(size_.X, scale_); }
int X11Window::clientHeight() const { return LogicalExtent(size_.Y, scale_); }

TPoint X11Window::logical(int x, int y) const { return {LogicalPixel(x, scale_), LogicalPixel(y, scale_)}; }

bool X11Window::configured(int width, int height) {
  if (width == size_.X && height == size_.Y) return false;
  size_ = {width, height};
  aroundToFill_ = true;
  return true;
}

bool X11Window::stateChanged() {
  const X11Atoms& atoms = backend_.atoms();
  std::vector<long> states;
  ReadLongs(display_, id_, atoms._NET_WM_STATE, XA_ATOM, states);
  const auto has = [&states](Atom state) {
    return std::find(states.begin(), states.end(), static_cast<long>(state)) != states.end();
  };
  maximized_ = has(atoms._NET_WM_STATE_MAXIMIZED_VERT) && has(atoms._NET_WM_STATE_MAXIMIZED_HORZ);
  const bool fullScreen = has(atoms._NET_WM_STATE_FULLSCREEN);
  if (fullScreen == fullScreen_) return false;
  fullScreen_ = fullScreenWanted_ = fullScreen;
  return true;
}

void X11Window::setScale(double scale) {
  // A maximized or full-screen window keeps its size, also while the window manager has yet to
  // grant full screen: its size may come before its word.
  const bool keepsSize = maximized_ || fullScreen_ || fullScreenWanted_;
  if (!keepsSize) restored_.observe(size_, scale_);
  scale_ = scale;
  dropPixels();
  if (!keepsSize) placeRestored();
}

void X11Window::placeRestored() {
  const TRect frame = frameExtents();
  const TPoint at = originOnScreen();
  const TRect outer{at.X - frame.Left, at.Y - frame.Top, at.X + size_.X + frame.Right, at.Y + size_.Y + frame.Bottom};
  const TRect placed =
      restored_.place(outer, {frame.Left + frame.Right, frame.Top + frame.Bottom}, scale_, backend_.workAreaRect());
  XResizeWindow(display_, id_, restored_.asked().X, restored_.asked().Y);
  // With the default gravity the window manager puts the frame's corner where the window is moved.
  if (placed.Left != outer.Left || placed.Top != outer.Top) XMoveWindow(display_, id_, placed.Left, placed.Top);
  XFlush(display_);
}

TRect X11Window::frameExtents() const {
  // Left, right, top and bottom, as the window manager writes them.
  std::vector<long> sides;
  if (!ReadLongs(display_, id_, backend_.atoms()._NET_FRAME_EXTENTS, XA_CARDINAL, sides) || sides.size() != 4)
    return {};
  return {static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
          static_cast<int>(sides[3])};
}

TPoint X11Window::originOnScreen() const {
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, id_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y};
}

void X11Window::present() {
  if (aroundToFill_ && mapped_) {
    fillAround({0, 0, size_.X, size_.Y});
    aroundToFill_ = false;
    XFlush(display_);
  }
  if (painter_ == nullptr) return;
  const std::vector<TRect> drawn = painter_->takeDrawnRects();
  if (drawn.empty()) return;
  for (const TRect& r : drawn) pixels_->put(id_, gc_, r);
  XFlush(display_);
  shown_ = true;
}

bool X11Window::exposedFromPixels(const TRect& area) {
  if (!shown_ || pixels_ == nullptr || pixels_->area() != devicePictureArea()) {
    aroundToFill_ = true;
    return false;
  }
  fillAround(area);
  pixels_->put(id_, gc_, area);
  return true;
}

void X11Window::captureMouse(bool on) {
  if (on)
    XGrabPointer(display_, id_, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                 GrabModeAsync, None, None, CurrentTime);
  else
    XUngrabPointer(display_, CurrentTime);
  XFlush(display_);
}

void X11Window::setFullScreen(bool on) {
  fullScreenWanted_ = on;
  // The window manager answers by changing _NET_WM_STATE (stateChanged), or not at all.
  if (backend_.hasWindowManager()) {
    askState(on, backend_.atoms()._NET_WM_STATE_FULLSCREEN);
    return;
  }
  if (on == fullScreen_) return;
  fullScreen_ = on;
  // The screen may be covered already, by a maximized window: no new size, but a new state.
  backend_.post({.type = Event::Resized, .window = this});
  if (on) {
    const TPoint at = originOnScreen();
    uncovered_ = TRect{at.X, at.Y, at.X + size_.X, at.Y + size_.Y};
    const Screen* screen = DefaultScreenOfDisplay(display_);
    cover({0, 0, screen->width, screen->height});
  } else if (uncovered_) {
    cover(*uncovered_);
    uncovered_.reset();
  }
}

void X11Window::askState(bool add, Atom state) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = id_;
  message.xclient.message_type = backend_.atoms()._NET_WM_STATE;
  message.xclient.format = 32;
  message.xclient.data.l[0] = add ? 1 : 0;
  message.xclient.data.l[1] = static_cast<long>(state);
  // From an application, not a pager.
  message.xclient.data.l[3] = 1;
  XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
  XFlush(display_);
}

void X11Window::cover(const TRect& area) {
  XMoveResizeWindow(display_, id_, area.Left, area.Top, area.Width(), area.Height());
  XRaiseWindow(display_, id_);
  XFlush(display_);
}
