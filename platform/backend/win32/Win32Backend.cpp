/*
 * Shows top-level windows on Win32 and turns their messages into the back-end's events. The window
 * procedure finds the window object through the handle's user data, and the object posts events to
 * the queue that waitEvent and pollEvent empty before they fetch another message. Drawing goes
 * into a back buffer of device pixels covering the picture area; present and WM_PAINT copy from it
 * and fill the rest of the client area with the window's colour. Each change of size or scale
 * replaces that buffer, so everything must then be painted again. Sizes and mouse positions are
 * kept or received in device pixels and leave as logical ones through the window's scale.
 */
#include "platform/backend/win32/Win32Backend.h"

#include <windowsx.h>

#include <memory>
#include <optional>

#include "platform/backend/PictureArea.h"
#include "platform/backend/RestoredPlacement.h"
#include "platform/base/Scaling.h"
#include "platform/paint/gdi/GdiDibSection.h"
#include "platform/system/win32/Utf16Win32.h"

namespace {

constexpr const wchar_t* kWindowClass = L"TForm";
// The icon in the executable's resources.
constexpr int kIconResource = 1;

// The class is registered once for the process, so the procedure given in the first call serves
// each later window too.
void registerClass(WNDPROC procedure) {
  static bool registered = false;
  if (registered) return;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // Without this style Windows sends a second plain press in place of the double-click messages
  // that handle relies on.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The title bar shows the class's icon, not the one the resource file marks as the program's.
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
  // LoadIconW gives the icon at the large size only; the small one is loaded at the size the title
  // bar uses.
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);
  registered = true;
}

// The zero of either key block is a key of its own, so Digit stands for 1 to 9. For letters and
// for the digits of the main block the virtual key code equals the character's ASCII code,
// capitals for letters.
Key translateKey(WPARAM key) {
  switch (key) {
    case VK_SPACE: return Key::Space;
    case VK_RETURN: return Key::Enter;
    case VK_ESCAPE: return Key::Escape;
    case VK_TAB: return Key::Tab;
    case VK_F4: return Key::F4;
    case VK_F11: return Key::F11;
    case VK_DELETE: return Key::Delete;
    case VK_BACK: return Key::Backspace;
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_OEM_PLUS:
    case VK_ADD: return Key::Plus;
    case VK_OEM_MINUS:
    case VK_SUBTRACT: return Key::Minus;
    case '0':
    case VK_NUMPAD0: return Key::Zero;
    default:
      if ((key >= '1' && key <= '9') || (key >= VK_NUMPAD1 && key <= VK_NUMPAD9)) return Key::Digit;
      return key >= 'A' && key <= 'Z' ? Key::Letter : Key::Other;
  }
}

}  // namespace

// One top-level window with its back buffer.
class Win32Window : public NativeWindow {
 public:
  // The size asked for is that of the client area in logical pixels, so it is scaled first and the
  // frame added after. Passing this object to CreateWindowExW lets the procedure find it while the
  // window is still being created. The buffer is then made from the client size Windows really
  // gave.
  Win32Window(Win32Backend& backend, const WindowOptions& options)
      : backend_(backend), scale_(options.scale), restored_({options.clientWidth, options.clientHeight}) {
    registerClass(procedure);
    RECT outer{0, 0, DeviceEdge(options.clientWidth, scale_), DeviceEdge(options.clientHeight, scale_)};
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    hwnd_ = CreateWindowExW(0, kWindowClass, Widen(options.title).c_str(), kStyle, options.left, options.top,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
    allocate();
  }

  // The handle forgets the object first: DestroyWindow sends messages before it returns, and these
  // must no longer reach a window that is being taken down.
  ~Win32Window() override {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    dropBuffer();
  }

  HWND hwnd() const { return hwnd_; }

  void show(TWindowState state) override {
    ShowWindow(hwnd_, state == wsMaximized   ? SW_SHOWMAXIMIZED
                      : state == wsMinimized ? SW_SHOWMINIMIZED
                                             : SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
  }
  void hide() override { ShowWindow(hwnd_, SW_HIDE); }
  void setTitle(const std::string& title) override { SetWindowTextW(hwnd_, Widen(title).c_str()); }
  Painter* painter() override { return buffer_ ? &buffer_->painter() : nullptr; }

  // A new colour alone, or an area that comes to the same device pixels, keeps the buffer and its
  // picture; the next present then only refills the surroundings.
  void setPictureArea(const TRect& area, TColor colour) override {
    pictureArea_ = area;
    colour_ = colour;
    aroundToFill_ = true;
    if (devicePictureArea() != bufferArea_) allocate();
  }
  int clientWidth() const override { return LogicalExtent(deviceWidth_, scale_); }
  int clientHeight() const override { return LogicalExtent(deviceHeight_, scale_); }
  double scale() const override { return scale_; }

  void setFullScreen(bool on) override {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (on) {
      // GetWindowPlacement fails unless the length is set. The placement is read before the style
      // and size change, as it is what the way back restores.
      placement_.length = sizeof(placement_);
      GetWindowPlacement(hwnd_, &placement_);
      MONITORINFO monitor{};
      monitor.cbSize = sizeof(monitor);
      GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
      const RECT& r = monitor.rcMonitor;
      // The call replaces the whole style, so WS_VISIBLE has to be given again for a window that
      // stays shown.
      SetWindowLongPtrW(hwnd_, GWL_STYLE, WS_POPUP | WS_VISIBLE);
      SetWindowPos(hwnd_, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    } else {
      SetWindowLongPtrW(hwnd_, GWL_STYLE, kStyle | WS_VISIBLE);
      SetWindowPlacement(hwnd_, &placement_);
      // Nothing is moved or resized here: SWP_FRAMECHANGED makes Windows work out the frame anew
      // from the style set above.
      SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    }
    // WM_SIZE comes only where the size changed; the state has changed in any case.
    post({.type = Event::Resized});
  }

  bool fullScreen() const override { return fullScreen_; }
  TPoint deviceClientSize() const override { return {deviceWidth_, deviceHeight_}; }

  void setScale(double scale) override {
    // A maximized or full-screen window keeps its size.
    const bool maximized = IsZoomed(hwnd_) || fullScreen_;
    // The present size goes together with the scale it was measured at, so this comes before
    // scale_ changes.
    if (!maximized) restored_.observe({deviceWidth_, deviceHeight_}, scale_);
    scale_ = scale;
    if (!maximized) placeRestored();
    // Needed even where the size stays and no WM_SIZE comes, since the buffer's painter carries
    // the scale it was made with.
    allocate();
  }

  // Only the rectangles drawn since the last call are copied. With nothing drawn and the
  // surroundings already filled, the screen is left alone.
  void present() override {
    const std::vector<TRect> drawn = buffer_ ? buffer_->painter().takeDrawnRects() : std::vector<TRect>{};
    if (drawn.empty() && !aroundToFill_) return;
    // GDI may hold drawing calls back in a batch; they must be finished before the bitmap's pixels
    // are used.
    GdiFlush();
    HDC screen = GetDC(hwnd_);
    if (aroundToFill_) fillAround(screen, {0, 0, deviceWidth_, deviceHeight_});
    aroundToFill_ = false;
    for (const TRect& r : drawn) copyToScreen(screen, r);
    ReleaseDC(hwnd_, screen);
  }

  // The capture is given up only if this window holds it, as ReleaseCapture would also end another
  // window's.
  void captureMouse(bool on) override {
    if (on)
      SetCapture(hwnd_);
    else if (GetCapture() == hwnd_)
      ReleaseCapture();
  }

  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  // Hands each message to the window it is for, known from creation on.
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // CreateWindowExW has not returned yet, so hwnd_ is set here for the messages that creation
    // itself brings. Those sent before this one find no user data and get the system's default
    // handling.
    if (message == WM_NCCREATE) {
      auto* window = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
      window->hwnd_ = hwnd;
    }
    auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    return window->handle(message, wParam, lParam);
  }

  static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

  void placeRestored() {
    // An empty rectangle comes back as the frame alone: if left becomes -8 and right 8, the frame
    // adds 16 pixels to the width.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    RECT outer{};
    GetWindowRect(hwnd_, &outer);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const TRect placed = restored_.place({outer.left, outer.top, outer.right, outer.bottom},
                                         {frame.right - frame.left, frame.bottom - frame.top}, scale_,
                                         {area.left, area.top, area.right, area.bottom});
    SetWindowPos(hwnd_, nullptr, placed.Left, placed.Top, placed.Width(), placed.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // A back buffer for the picture area of the client area; none while it has no pixels.
  void allocate() {
    dropBuffer();
    RECT client{};
    GetClientRect(hwnd_, &client);
    // A client rectangle begins at 0, 0, so right and bottom are its width and height. Both must
    // be set before devicePictureArea, which reads them.
    deviceWidth_ = client.right;
    deviceHeight_ = client.bottom;
    unpainted_ = true;
    aroundToFill_ = true;
    bufferArea_ = devicePictureArea();
    if (!bufferArea_.IsEmpty())
      buffer_ = std::make_unique<GdiDibSection>(bufferArea_.Width(), bufferArea_.Height(), scale_,
                                                TPoint{bufferArea_.Left, bufferArea_.Top});
  }

  TRect devicePictureArea() const {
    return pictureArea_ ? DevicePictureArea(*pictureArea_, scale_, {deviceWidth_, deviceHeight_})
                        : TRect{0, 0, deviceWidth_, deviceHeight_};
  }

  // The window's colour wherever the rectangle lies outside the picture area: no pixels of the
  // program's go there.
  void fillAround(HDC screen, const TRect& rect) {
    const TRect& a = bufferArea_;
    HBRUSH brush = CreateSolidBrush(colour_);
    const auto fill = [&](const TRect& r) {
      const RECT area{r.Left, r.Top, r.Right, r.Bottom};
      if (!r.IsEmpty()) FillRect(screen, &area, brush);
    };
    // Four strips surround the picture without overlapping. In a client area of 1000 by 800 with
    // the picture from 100, 50 to 900, 750, the top strip is 1000 by 50, the bottom one 1000 by
    // 50, and the left and right ones 100 by 700 each.
    if (a.IsEmpty())
      fill(rect);
    else
      for (const TRect& strip : {TRect{0, 0, deviceWidth_, a.Top}, TRect{0, a.Bottom, deviceWidth_, deviceHeight_},
                                 TRect{0, a.Top, a.Left, a.Bottom}, TRect{a.Right, a.Top, deviceWidth_, a.Bottom}})
        fill(Intersect(strip, rect));
    DeleteObject(brush);
  }

  // The rectangle of the client area from the back buffer, as far as that holds it.
  void copyToScreen(HDC screen, const TRect& rect) {
    const TRect r = Intersect(rect, bufferArea_);
    if (r.IsEmpty()) return;
    // The buffer begins at the picture area's corner, not the client area's: with that corner at x
    // 100, a rectangle at x 130 is read from x 30 of the buffer.
    BitBlt(screen, r.Left, r.Top, r.Width(), r.Height(), buffer_->dc(), r.Left - bufferArea_.Left,
           r.Top - bufferArea_.Top, SRCCOPY);
  }

  void dropBuffer() { buffer_.reset(); }

  // Events are only queued here; the program gets them from waitEvent or pollEvent, not inside the
  // window procedure.
  void post(Event event) {
    event.window = this;
    backend_.post(event);
  }

  // Windows marks the mouse messages it makes from a finger or a pen; every tap is a click of
  // its own, as the browser's page counts them.
  static bool fromTouch() {
    constexpr LPARAM kSignatureMask = 0xFFFFFF00, kTouchOrPen = 0xFF515700;
    return (GetMessageExtraInfo() & kSignatureMask) == kTouchOrPen;
  }

  // The position is read as signed numbers: while the mouse is captured it may lie left of or
  // above the client area and is then negative.
  void mouse(Event::Type type, TMouseButton button, LPARAM lParam, bool doubleClick = false) {
    post({.type = type,
          .x = LogicalPixel(GET_X_LPARAM(lParam), scale_),
          .y = LogicalPixel(GET_Y_LPARAM(lParam), scale_),
          .button = button,
          .doubleClick = doubleClick});
  }

  void key(Event::Type type, WPARAM wParam, LPARAM lParam) {
    Event e{.type = type, .key = translateKey(wParam)};
    if (e.key == Key::Letter) e.letter = static_cast<char>('a' + (wParam - 'A'));
    // The codes of the number pad lie above those of the main block, so one comparison tells them
    // apart: VK_NUMPAD5 is 4 past VK_NUMPAD1 and gives '5'.
    if (e.key == Key::Digit)
      e.letter = static_cast<char>(wParam >= VK_NUMPAD1 ? '1' + (wParam - VK_NUMPAD1) : '1' + (wParam - '1'));
    e.alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    e.ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    e.shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // Bit 30 tells that the key was already down before the message. It is set for each release as
    // well, hence the check of the type.
    e.repeat = type == Event::KeyDown && (lParam & (1 << 30)) != 0;
    post(e);
  }

  Win32Backend& backend_;
  HWND hwnd_ = nullptr;
  double scale_;
  RestoredPlacement restored_;
  bool fullScreen_ = false;
  // Where the window was before it covered the screen.
  WINDOWPLACEMENT placement_{};
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
  std::unique_ptr<GdiDibSection> buffer_;
  // The client area's device pixels that the buffer holds.
  TRect bufferArea_;
  // Nothing drawn since the buffer was made: the form must paint before it can be shown.
  bool unpainted_ = true;
  // The picture area in logical pixels, none for the whole client area; the colour around it;
  // whether that colour is yet to be shown round it since the window changed.
  std::optional<TRect> pictureArea_;
  TColor colour_ = clBtnFace;
  bool aroundToFill_ = true;
};

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: mouse(Event::MouseDown, mbLeft, lParam); return 0;
    // This message replaces the second press of a double click, so it must be posted as a press
    // too, or that press would be lost.
    case WM_LBUTTONDBLCLK: mouse(Event::MouseDown, mbLeft, lParam, !fromTouch()); return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: mouse(Event::MouseDown, mbRight, lParam, message == WM_RBUTTONDBLCLK); return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: mouse(Event::MouseDown, mbMiddle, lParam, message == WM_MBUTTONDBLCLK); return 0;
    case WM_LBUTTONUP: mouse(Event::MouseUp, mbLeft, lParam); return 0;
    case WM_RBUTTONUP: mouse(Event::MouseUp, mbRight, lParam); return 0;
    case WM_MBUTTONUP: mouse(Event::MouseUp, mbMiddle, lParam); return 0;
    case WM_MOUSEMOVE: mouse(Event::MouseMove, mbLeft, lParam); return 0;
    case WM_MOUSEWHEEL:
      // One notch of the wheel is WHEEL_DELTA, so the event counts notches: a delta of twice that
      // gives 2.
      post({.type = Event::MouseWheel,
            .wheelY = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA,
            .shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0});
      return 0;
    case WM_MOUSEHWHEEL:
      post({.type = Event::MouseWheel, .wheelX = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA});
      return 0;
    case WM_KEYDOWN: key(Event::KeyDown, wParam, lParam); return 0;
    case WM_KEYUP: key(Event::KeyUp, wParam, lParam); return 0;
    case WM_SYSKEYDOWN:
      // Alt+F4 is the form's to handle; other Alt keys keep the system's meaning as well.
      key(Event::KeyDown, wParam, lParam);
      // Passed on, the key would have Windows send WM_CLOSE, and the form would hear of one key
      // press twice.
      if (wParam == VK_F4) return 0;
      break;
    case WM_SYSKEYUP: key(Event::KeyUp, wParam, lParam); break;
    // The default handling would destroy the window at once; here the program decides, and the
    // handle lives until the destructor.
    case WM_CLOSE: post({.type = Event::CloseRequested}); return 0;
    case WM_SIZE:
      // This replaces the buffer, so a pointer taken from painter() before a resize is no longer
      // valid.
      allocate();
      post({.type = Event::Resized});
      return 0;
    case WM_SETFOCUS: post({.type = Event::FocusIn}); return 0;
    case WM_KILLFOCUS: post({.type = Event::FocusOut}); return 0;
    // Claims the background as erased, so that Windows does not clear it before a paint, which
    // would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC screen = BeginPaint(hwnd_, &paint);
      // A new buffer holds no picture yet, so the program is asked to draw and its present brings
      // the pixels. BeginPaint and EndPaint are needed all the same: they mark the region as
      // painted, without which WM_PAINT would keep coming.
      if (unpainted_ || !buffer_) {
        unpainted_ = false;
        post({.type = Event::Exposed});
      } else {
        GdiFlush();
        const RECT& r = paint.rcPaint;
        fillAround(screen, {r.left, r.top, r.right, r.bottom});
        copyToScreen(screen, {r.left, r.top, r.right, r.bottom});
      }
      EndPaint(hwnd_, &paint);
      return 0;
    }
    default: break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

Win32Backend::Win32Backend() = default;

Win32Backend::~Win32Backend() = default;

// The window keeps a reference to this back-end and posts to it, so the back-end must outlive it.
std::unique_ptr<NativeWindow> Win32Backend::createWindow(const WindowOptions& options) {
  return std::make_unique<Win32Window>(*this, options);
}

bool Win32Backend::waitEvent(Event& event) {
  MSG message;
  while (!events_.take(event)) {
    // One message may bring no event or several, hence the loop. GetMessageW gives 0 for WM_QUIT
    // and -1 for an error, and either ends the wait with false.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

// Works as waitEvent does but returns false once no message is waiting. It stops at the first
// event, leaving further messages for the next call.
bool Win32Backend::pollEvent(Event& event) {
  MSG message;
  while (!events_.take(event)) {
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    if (message.message == WM_QUIT) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

bool Win32Backend::showError(const std::string& title, const std::string& message) {
  HWND owner = GetActiveWindow();
  MessageBoxW(owner, Widen(message).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
  // The box is modal: what reached the windows while it was open is void.
  MSG dropped;
  // Only keys and mouse messages are taken out; paint and size messages stay, as the windows still
  // need them.
  while (PeekMessageW(&dropped, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
  }
  while (PeekMessageW(&dropped, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
  // The box runs a message loop of its own, which may already have turned input into queued
  // events; these go as well.
  events_.dropInput();
  return true;
}

ScaleRequest Win32Backend::desktopScale() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return {ScaleForDpi(dpi), false};
}

// The primary monitor's area without the taskbar, as a size only: 1920 by 1080 with a taskbar 40
// high at the bottom gives 1920 by 1040.
TPoint Win32Backend::workArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return {area.right - area.left, area.bottom - area.top};
}

// The connection to the window system cannot break under a Windows program.
std::unique_ptr<Backend> OpenNativeBackend(DisplayLostHandler, DisplayErrorHandler) {
  return std::make_unique<Win32Backend>();
}
