/*
 * Runs the program's windows on SDL, with cairo drawing into them. Open() starts the video driver,
 * and each Window enters itself in windows_ under its SDL id. waitEvent() and pollEvent() pass
 * SDL's events through deliverable() and translate(), which look the window up by that id and turn
 * positions into logical pixels. In the other direction, painter() hands out a painter over the
 * window's pixels and present() brings what was drawn to the screen. Windows must be destroyed
 * before the backend, since their destructors use windows_ and SDL, which the backend's destructor
 * shuts down.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/RestoredPlacement.h"
#include "platform/backend/sdl/SdlX11Session.h"
#include "platform/base/IntegerDivision.h"
#include "platform/paint/cairo/CairoImagePainter.h"

// An SDL window with the drawing surface that lies over its pixels. painter_, cairo_ and
// converted_ are made in rebuild() and released in dropPixels(), always as a set; layout_ records
// the pixels they were made for.
class SdlBackend::Window : public NativeWindow {
 public:
  Window(SdlBackend& backend, const WindowOptions& options)
      : backend_(backend), scale_(options.scale), restored_({options.clientWidth, options.clientHeight}) {
    // SDL is given device pixels: 800 by 600 at scale 2 is created as 1600 by 1200. The window
    // stays hidden until show().
    window_ = SDL_CreateWindow(options.title.c_str(), options.left, options.top, options.clientWidth * scale_,
                               options.clientHeight * scale_, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    // The destructor does not run after a throw from here, but nothing has been acquired or
    // registered yet.
    if (window_ == nullptr) throw WindowNotCreated(SDL_GetError());
    if (options.icon != nullptr && !options.icon->Pixels.empty()) setIcon(*options.icon);
    backend_.windows_[SDL_GetWindowID(window_)] = this;
  }

  // The id has to be read while the SDL window exists. The drawing surface may lie directly in the
  // window's pixels, so it goes before the window that owns them.
  ~Window() override {
    backend_.windows_.erase(SDL_GetWindowID(window_));
    dropPixels();
    SDL_DestroyWindow(window_);
  }

  SDL_Window* sdl() const { return window_; }

  void show(TWindowState state) override {
    if (state == wsMaximized) SDL_MaximizeWindow(window_);
    SDL_ShowWindow(window_);
    if (state == wsMinimized) SDL_MinimizeWindow(window_);
  }

  void hide() override { SDL_HideWindow(window_); }
  void setTitle(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

  // SDL replaces the window's pixels when the size changes; the painter follows them.
  Painter* painter() override {
    // Asked for anew on each call, because a surface from before a change of size is no longer
    // valid.
    SDL_Surface* pixels = SDL_GetWindowSurface(window_);
    if (pixels == nullptr) {
      dropPixels();
      return nullptr;
    }
    const Layout layout{pixels->pixels, pixels->w, pixels->h, pixels->pitch};
    if (painter_ == nullptr || !(layout == layout_)) rebuild(pixels, layout);
    return painter_.get();
  }

  int clientWidth() const override {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    // Rounded up, so that a partly covered logical pixel is drawn too: 1001 device pixels at scale
    // 2 are 501 logical ones.
    return CeilDiv(w, scale_);
  }

  int clientHeight() const override {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return CeilDiv(h, scale_);
  }

  int scale() const override { return scale_; }

  void setFullScreen(bool on) override {
    // Read before the switch and kept for the way back, when the window has to be maximized again.
    if (on) maximizedBeforeFullScreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // SDL brings the window back at its restored size; a maximized one is maximized again.
    if (!on && maximizedBeforeFullScreen_) SDL_MaximizeWindow(window_);
  }

  bool fullScreen() const override {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so testing for any
    // common bit would also match the other kind of full screen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  }

  TPoint deviceClientSize() const override {
    TPoint size;
    SDL_GetWindowSize(window_, &size.X, &size.Y);
    return size;
  }

  void setScale(int scale) override {
    // A maximized or full-screen window keeps its size.
    const bool maximized = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
    // Comes before scale_ changes, since the present size has to be read at the scale it was made
    // for.
    if (!maximized) restored_.observe(deviceClientSize(), scale_);
    scale_ = scale;
    // The painter was built with the old scale. If the window keeps its size the layout stays
    // equal, and painter() would go on handing out the old one.
    dropPixels();
    if (!maximized) placeRestored();
  }

  // From device pixels to logical ones, rounding down also left of and above the window.
  int logical(int device) const { return FloorDiv(device, scale_); }

  void present() override {
    // Without a painter nothing has been drawn since the pixels were last dropped.
    if (painter_ == nullptr) return;
    const std::vector<TRect> drawn = painter_->takeDrawnRects();
    if (drawn.empty()) return;
    // Cairo may hold back drawing; it has to be in memory before SDL reads the pixels.
    cairo_surface_flush(cairo_);
    // Only when drawing goes aside: the whole image is converted into the window's surface, though
    // just the drawn rectangles are then shown.
    if (converted_ != nullptr) SDL_BlitSurface(converted_, nullptr, SDL_GetWindowSurface(window_), nullptr);
    std::vector<SDL_Rect> rects;
    rects.reserve(drawn.size());
    for (const TRect& r : drawn) rects.push_back({r.Left, r.Top, r.Width(), r.Height()});
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }

  void captureMouse(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

 private:
  // The work area of the screen the window is on, in device pixels; empty where SDL cannot tell.
  TRect workArea() const {
    SDL_Rect area{};
    // The display index is negative when SDL cannot tell it; the first display then stands in.
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &area) != 0) return {};
    return {area.x, area.y, area.x + area.w, area.y + area.h};
  }

  // SDL positions and sizes the client area, while place() works with the outer rectangle, so the
  // borders are added first and taken off again at the end. With a left border of 5 and a top one
  // of 30, a client area at 105, 130 has its outer corner at 100, 100.
  void placeRestored() {
    int top = 0, left = 0, bottom = 0, right = 0;
    // Where SDL does not know the borders they are 0, and the client area counts as the whole
    // window.
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    TPoint at;
    SDL_GetWindowPosition(window_, &at.X, &at.Y);
    const TPoint size = deviceClientSize();
    const TRect outer{at.X - left, at.Y - top, at.X + size.X + right, at.Y + size.Y + bottom};
    const TRect placed = restored_.place(outer, {left + right, top + bottom}, scale_, workArea());
    SDL_SetWindowSize(window_, restored_.asked().X, restored_.asked().Y);
    // A window that can stay where it is gets no request to move, only the new size.
    if (placed.Left != outer.Left || placed.Top != outer.Top)
      SDL_SetWindowPosition(window_, placed.Left + left, placed.Top + top);
  }

  // Where and how the window's pixels lie: all that the drawing surface depends on.
  struct Layout {
    // The address counts as well as the size: new pixels of the same size still need a new drawing
    // surface.
    void* pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
    bool operator==(const Layout&) const = default;
  };

  void rebuild(SDL_Surface* pixels, const Layout& layout) {
    dropPixels();
    layout_ = layout;
    // Both formats keep red, green and blue in the low 24 bits of a 32-bit pixel, as
    // CAIRO_FORMAT_RGB24 does, so cairo can draw straight into the window's pixels without a copy.
    if (pixels->format->format == SDL_PIXELFORMAT_RGB888 || pixels->format->format == SDL_PIXELFORMAT_ARGB8888) {
      cairo_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24,
                                                   pixels->w, pixels->h, pixels->pitch);
    } else {
      // Some other pixel layout: draw aside and let SDL convert on the way to the screen.
      cairo_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels->w, pixels->h);
      // This surface has no pixels of its own but looks at those of cairo_, so it must not outlive
      // it.
      converted_ = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(cairo_), pixels->w, pixels->h, 32,
                                                      cairo_image_surface_get_stride(cairo_), SDL_PIXELFORMAT_RGB888);
    }
    painter_ = std::make_unique<CairoImagePainter>(cairo_, scale_);
  }

  // Releases in reverse order of making: the painter uses cairo_, and converted_ points into its
  // memory. Each pointer is checked and set back to null, so a call with nothing to release does
  // no harm.
  void dropPixels() {
    painter_.reset();
    if (converted_ != nullptr) SDL_FreeSurface(converted_);
    converted_ = nullptr;
    if (cairo_ != nullptr) cairo_surface_destroy(cairo_);
    cairo_ = nullptr;
    layout_ = {};
  }

  void setIcon(const TIcon& icon) {
    // SDL uses the icon's pixels in place, without a copy; the cast is needed because its
    // parameter is not const. The row length is in bytes: 32 pixels make 128.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.Pixels.data()), icon.Width,
                                                            icon.Height, 32, icon.Width * 4, SDL_PIXELFORMAT_ARGB8888);
    // An icon that cannot be made is left out; the window works without it.
    if (image == nullptr) return;
    SDL_SetWindowIcon(window_, image);
    // SDL_SetWindowIcon has taken its own copy by now. Freeing the surface leaves icon.Pixels
    // alone.
    SDL_FreeSurface(image);
  }

  SdlBackend& backend_;
  SDL_Window* window_ = nullptr;
  int scale_;
  RestoredPlacement restored_;
  bool maximizedBeforeFullScreen_ = false;
  Layout layout_;
  // Lies over the window's own pixels while converted_ is null, and has its own memory otherwise.
  cairo_surface_t* cairo_ = nullptr;
  SDL_Surface* converted_ = nullptr;
  std::unique_ptr<CairoImagePainter> painter_;
};

std::unique_ptr<SdlBackend> SdlBackend::Open(DisplayLostHandler onDisplayLost) {
  // Probing for a display that is not announced only adds the probes' own complaints.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    throw DisplayUnavailable(DisplayUnavailable::Reason::NoneNamed, "");
  // Without a Wayland display X11 is named outright; with one the choice is left to SDL. Like the
  // other hints, it has to be set before SDL_Init picks and starts the driver.
  if (std::getenv("WAYLAND_DISPLAY") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  PrepareX11Session(onDisplayLost);
  // Without this SDL loads OpenGL for the plain framebuffer, some hundred megabytes for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL keeps the screen saver off by default while it runs.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that brings a window to the front also arrives as a press; by default SDL swallows
  // it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw DisplayUnavailable(DisplayUnavailable::Reason::Refused, SDL_GetError());
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "x11" && driver != "wayland") {
    // There is no SdlBackend yet whose destructor would do this, so SDL is shut down here before
    // the throw.
    SDL_Quit();
    throw DisplayUnavailable(DisplayUnavailable::Reason::NoneNamed, driver);
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend());
}

SdlBackend::~SdlBackend() { SDL_Quit(); }

std::unique_ptr<NativeWindow> SdlBackend::createWindow(const WindowOptions& options) {
  return std::make_unique<Window>(*this, options);
}

// Null for an id that is not registered, such as 0 or that of a window already destroyed; events
// can still be queued for one.
SdlBackend::Window* SdlBackend::windowFor(unsigned id) const {
  const auto it = windows_.find(id);
  return it != windows_.end() ? it->second : nullptr;
}

// No option is passed, so the request is not explicit and ScaleThatFits may lower it.
ScaleRequest SdlBackend::desktopScale() { return ChooseScale(std::nullopt, std::getenv("GDK_SCALE"), X11Resources()); }

// The size alone, and of the first display; Window::workArea() also gives the position, for the
// display the window is on.
TPoint SdlBackend::workArea() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return {};
  return {area.w, area.h};
}

namespace {

Key translateKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_F4: return Key::F4;
    case SDLK_F11: return Key::F11;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_PLUS:
    // SDL's key code stays the same with Shift held, so on a US keyboard the plus sign arrives as
    // SDLK_EQUALS.
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    case SDLK_0:
    case SDLK_KP_0: return Key::Zero;
    // The letters' key codes are their lower-case ASCII codes, in one unbroken range.
    default: return code >= SDLK_a && code <= SDLK_z ? Key::Letter : Key::Other;
  }
}

bool translateButton(Uint8 sdlButton, TMouseButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = mbLeft; return true;
    case SDL_BUTTON_RIGHT: button = mbRight; return true;
    case SDL_BUTTON_MIDDLE: button = mbMiddle; return true;
    // Further buttons, such as those on the side of a mouse, have no counterpart; translate() then
    // fails and the event is passed over.
    default: return false;
  }
}

}  // namespace

// The event's window and where in it, in logical pixels; false when the window is gone.
bool SdlBackend::at(Window* window, int x, int y, Event& out) {
  out.window = window;
  if (window == nullptr) return false;
  // A captured mouse can be left of the window: at scale 2, device -1 becomes logical -1. Plain
  // division would give 0, which is inside.
  out.x = window->logical(x);
  out.y = window->logical(y);
  return true;
}

bool SdlBackend::translate(const SDL_Event& in, Event& out) {
  // Callers pass the same Event again after one that was passed over, so what that one left behind
  // is cleared.
  out = Event{};
  switch (in.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.type = in.type == SDL_MOUSEBUTTONDOWN ? Event::MouseDown : Event::MouseUp;
      // Every second press in a quick series is the second half of a double click.
      out.doubleClick = in.type == SDL_MOUSEBUTTONDOWN && in.button.clicks % 2 == 0;
      return at(windowFor(in.button.windowID), in.button.x, in.button.y, out) &&
             translateButton(in.button.button, out.button);
    case SDL_MOUSEMOTION:
      out.type = Event::MouseMove;
      return at(windowFor(in.motion.windowID), in.motion.x, in.motion.y, out);
    case SDL_MOUSEWHEEL:
      out.type = Event::MouseWheel;
      out.wheelX = in.wheel.x;
      // SDL marks a wheel whose direction the system has reversed; turning the sign back gives
      // wheelY the same sense on either setting.
      out.wheelY = in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -in.wheel.y : in.wheel.y;
      // SDL's wheel event carries no modifier keys, so the keyboard's present state is asked.
      out.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
      // The window may be null here, as with keys and window events; deliverable() sorts those
      // out.
      out.window = windowFor(in.wheel.windowID);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = in.type == SDL_KEYDOWN ? Event::KeyDown : Event::KeyUp;
      out.key = translateKey(in.key.keysym.sym);
      // A lower-case letter even with Shift held; shift reports that separately.
      if (out.key == Key::Letter) out.letter = static_cast<char>(in.key.keysym.sym);
      out.alt = (in.key.keysym.mod & KMOD_ALT) != 0;
      out.shift = (in.key.keysym.mod & KMOD_SHIFT) != 0;
      out.ctrl = (in.key.keysym.mod & KMOD_CTRL) != 0;
      out.repeat = in.key.repeat != 0;
      out.window = windowFor(in.key.windowID);
      return true;
    case SDL_WINDOWEVENT:
      out.window = windowFor(in.window.windowID);
      switch (in.window.event) {
        // Sent for any change of size, also one the program made itself, as in placeRestored().
        // SDL_WINDOWEVENT_RESIZED would tell only of changes from outside.
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.type = Event::Resized; return true;
        case SDL_WINDOWEVENT_EXPOSED: out.type = Event::Exposed; return true;
        case SDL_WINDOWEVENT_CLOSE: out.type = Event::CloseRequested; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = Event::FocusIn; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.type = Event::FocusOut; return true;
        case SDL_WINDOWEVENT_ENTER: out.type = Event::MouseEnter; return true;
        case SDL_WINDOWEVENT_LEAVE: out.type = Event::MouseLeave; return true;
        default: return false;
      }
    // Asked to end (a signal, or the session ending): for the application, not one window.
    case SDL_QUIT: out.type = Event::QuitRequested; return true;
    default: return false;
  }
}

// Events that have no translation, or whose window is gone, are passed over.
bool SdlBackend::deliverable(const SDL_Event& in, Event& out) {
  return translate(in, out) && (out.window != nullptr || out.type == Event::QuitRequested);
}

// Blocks until there is an event to deliver; false means that SDL's own wait failed, not that the
// queue is empty.
bool SdlBackend::waitEvent(Event& event) {
  SDL_Event sdlEvent;
  while (SDL_WaitEvent(&sdlEvent) != 0)
    if (deliverable(sdlEvent, event)) return true;
  return false;
}

// Does not wait. Events that cannot be delivered are taken off the queue on the way, and false
// means that nothing is left in it.
bool SdlBackend::pollEvent(Event& event) {
  SDL_Event sdlEvent;
  while (SDL_PollEvent(&sdlEvent) != 0)
    if (deliverable(sdlEvent, event)) return true;
  return false;
}

void SdlBackend::showError(const std::string& title, const std::string& message) {
  // Owned by the window that had the focus last: the one the user was working in.
  Window* owner = windowFor(SDL_GetWindowID(SDL_GetKeyboardFocus()));
  // With no focus on any of the windows, one of them still becomes the owner; before the first
  // window exists the box has none.
  if (owner == nullptr && !windows_.empty()) owner = windows_.begin()->second;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                           owner != nullptr ? owner->sdl() : nullptr);
  // The box is modal: what the user did to the main window while it was open is void. SDL's
  // box runs on a connection of its own, so that input is still queued for ours.
  SDL_PumpEvents();
  // The range runs over SDL's event numbers and covers keys, text, mouse and touch. Window events
  // and SDL_QUIT have lower numbers and stay queued, so repaints and a request to end are not
  // lost. Flushing reaches only what has been pumped into SDL's queue, hence the call before.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
}

std::unique_ptr<Backend> OpenNativeBackend(DisplayLostHandler onDisplayLost) { return SdlBackend::Open(onDisplayLost); }
