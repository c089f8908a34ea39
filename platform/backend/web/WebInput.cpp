#include "platform/backend/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/em_js.h>
#include <emscripten/html5.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/backend/DoubleClick.h"
#include "platform/backend/web/WebBackend.h"
#include "platform/backend/web/WebElements.h"
#include "platform/backend/web/WebWindow.h"

namespace {

// The page keeps some things the callbacks do not report: what brought the focus to the canvas
// (Tab, Shift+Tab or a press; read once), no context menu on the canvas, a press on the canvas
// that focuses it, and a change of the device pixel ratio, of full screen or of the room the
// page gives the window told as a resize.
// clang-format off
EM_JS(void, watchPage, (), {
  Module.focusCause = "";
  window.addEventListener("keydown", (e) => { if (e.key === "Tab") Module.focusCause = e.shiftKey ? "backwards" : "tab"; }, true);
  const canvas = document.getElementById(Module.webElements.canvas);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  const pressed = () => {
    Module.focusCause = "press";
    canvas.focus();
  };
  canvas.addEventListener("mousedown", pressed);
  canvas.addEventListener("touchstart", pressed, {passive: true});
  const watchRatio = () => {
    matchMedia("(resolution: " + window.devicePixelRatio + "dppx)").addEventListener("change", () => {
      window.dispatchEvent(new Event("resize"));
      watchRatio();
    }, {once: true});
  };
  watchRatio();
  document.addEventListener("fullscreenchange", () => window.dispatchEvent(new Event("resize")));
  // The room's device pixels change with the page's layout and with its ratio, which not every
  // browser reports by the media query.
  const stage = document.getElementById(Module.webElements.stage);
  if (stage && window.ResizeObserver)
    new ResizeObserver(() => window.dispatchEvent(new Event("resize"))).observe(stage, {box: "device-pixel-content-box"});
});

// 0 for Tab or anything else, 1 for Shift+Tab, 2 for a press; the next focus starts afresh.
EM_JS(int, takeFocusCause, (), {
  const cause = Module.focusCause === "backwards" ? 1 : Module.focusCause === "press" ? 2 : 0;
  Module.focusCause = "";
  return cause;
});
// clang-format on

// The last presses, to tell a double click.
DoubleClick doubleClick;

bool translateButton(unsigned short button, TMouseButton& out) {
  switch (button) {
    case 0: out = mbLeft; return true;
    case 1: out = mbMiddle; return true;
    case 2: out = mbRight; return true;
    default: return false;
  }
}

Event mouseEvent(Event::Type type, const EmscriptenMouseEvent& e, WebWindow& window) {
  const TPoint at = window.logicalPoint(e.clientX, e.clientY);
  return {.type = type, .window = &window, .x = at.X, .y = at.Y, .shift = e.shiftKey != 0};
}

EM_BOOL onMouseDown(int, const EmscriptenMouseEvent* e, void* data) {
  auto& backend = *static_cast<WebBackend*>(data);
  WebWindow* window = backend.window();
  if (window == nullptr) return EM_FALSE;
  Event event = mouseEvent(Event::MouseDown, *e, *window);
  if (!translateButton(e->button, event.button)) return EM_FALSE;
  event.doubleClick = doubleClick.press(e->timestamp, e->clientX, e->clientY, e->button);
  backend.deliver(event);
  return EM_TRUE;
}

// Moves and releases count on the canvas, and anywhere while a press holds the mouse.
EM_BOOL onMouseMoveOrUp(int type, const EmscriptenMouseEvent* e, void* data) {
  auto& backend = *static_cast<WebBackend*>(data);
  WebWindow* window = backend.window();
  if (window == nullptr || !(window->mouseCaptured() || window->insideCanvas(e->clientX, e->clientY))) return EM_FALSE;
  Event event = mouseEvent(type == EMSCRIPTEN_EVENT_MOUSEUP ? Event::MouseUp : Event::MouseMove, *e, *window);
  if (event.type == Event::MouseUp && !translateButton(e->button, event.button)) return EM_FALSE;
  backend.deliver(event);
  return EM_FALSE;
}

// A finger or a pen on a touch screen presses and moves as the left mouse button does: the
// first touch on the canvas, until it lifts; further fingers meanwhile count for nothing. The
// page neither scrolls nor zooms under it, unless the canvas lets the page pan (CSS touch-action,
// where the page is taller than the screen): then a touch that moves farther than a tap's
// wobble is the page's swipe, and the press ends without a click.
long activeTouch = -1;
bool touchMayPan = false;
// The touch under way became the page's swipe: the browser's, to its end.
bool swiping = false;
double touchStartX = 0, touchStartY = 0;
constexpr double kTapWobble = 10;

// clang-format off
EM_JS(int, canvasLetsPagePan, (), {
  const canvas = document.getElementById(Module.webElements.canvas);
  return getComputedStyle(canvas).touchAction.includes("pan") ? 1 : 0;
});
// clang-format on

// The press on its way to a swipe of the page: it ends without a click.
bool becameSwipe(int type, const EmscriptenTouchPoint& touch) {
  return touchMayPan && type == EMSCRIPTEN_EVENT_TOUCHMOVE &&
         std::hypot(touch.clientX - touchStartX, touch.clientY - touchStartY) > kTapWobble;
}

const EmscriptenTouchPoint* changedTouch(const EmscriptenTouchEvent& e, bool active) {
  for (int i = 0; i < e.numTouches; ++i)
    if (e.touches[i].isChanged && (!active || e.touches[i].identifier == activeTouch)) return &e.touches[i];
  return nullptr;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  auto& backend = *static_cast<WebBackend*>(data);
  WebWindow* window = backend.window();
  if (window == nullptr) return EM_TRUE;
  const bool starts = type == EMSCRIPTEN_EVENT_TOUCHSTART;
  if (starts && activeTouch < 0) {
    touchMayPan = canvasLetsPagePan() != 0;
    swiping = false;
  }
  // The browser may scroll or zoom only where nothing stops it; the lift of a tap still stops
  // the mouse's events that would follow it.
  const EM_BOOL handled = swiping || (touchMayPan && type != EMSCRIPTEN_EVENT_TOUCHEND) ? EM_FALSE : EM_TRUE;
  if (starts == (activeTouch >= 0)) return handled;
  const EmscriptenTouchPoint* touch = changedTouch(*e, !starts);
  if (touch == nullptr) return handled;
  const TPoint at = window->logicalPoint(touch->clientX, touch->clientY);
  Event event{.window = window, .x = at.X, .y = at.Y, .button = mbLeft};
  if (becameSwipe(type, *touch)) {
    swiping = true;
    type = EMSCRIPTEN_EVENT_TOUCHCANCEL;
  }
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      activeTouch = touch->identifier;
      touchStartX = touch->clientX;
      touchStartY = touch->clientY;
      event.type = Event::MouseDown;
      // A tap is a press of the left button, and every tap a click of its own: a pupil who taps
      // twice to switch back sees two flips. Only the mouse has double clicks.
      event.doubleClick = false;
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE: event.type = Event::MouseMove; break;
    case EMSCRIPTEN_EVENT_TOUCHCANCEL:
      // Taken over by the system: no click, wherever the finger was.
      event.x = event.y = -1;
      [[fallthrough]];
    default:
      activeTouch = -1;
      event.type = Event::MouseUp;
      break;
  }
  backend.deliver(event);
  return handled;
}

int steps(double delta) { return delta > 0 ? 1 : delta < 0 ? -1 : 0; }

EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void* data) {
  auto& backend = *static_cast<WebBackend*>(data);
  if (backend.window() == nullptr) return EM_FALSE;
  backend.deliver({.type = Event::MouseWheel,
                   .window = backend.window(),
                   .wheelX = steps(e->deltaX),
                   .wheelY = -steps(e->deltaY),
                   .shift = e->mouse.shiftKey != 0});
  return EM_TRUE;
}

Key translateKey(const std::string& key) {
  if (key == " ") return Key::Space;
  if (key == "Enter") return Key::Enter;
  if (key == "Escape") return Key::Escape;
  if (key == "Tab") return Key::Tab;
  if (key == "F4") return Key::F4;
  if (key == "F11") return Key::F11;
  if (key == "Delete") return Key::Delete;
  if (key == "Backspace") return Key::Backspace;
  if (key == "ArrowLeft") return Key::Left;
  if (key == "ArrowRight") return Key::Right;
  if (key == "+") return Key::Plus;
  if (key == "-") return Key::Minus;
  if (key == "0") return Key::Zero;
  if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) return Key::Letter;
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') return Key::Digit;
  return Key::Other;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  auto& backend = *static_cast<WebBackend*>(data);
  WebWindow* window = backend.window();
  // With Ctrl or Alt a key is the browser's: its zoom, its tabs, its menus.
  if (window == nullptr || e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;
  const std::string key = e->key;
  Event event{.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? Event::KeyDown : Event::KeyUp,
              .window = window,
              .key = translateKey(key),
              .shift = e->shiftKey != 0,
              .repeat = e->repeat != 0};
  if (event.key == Key::Letter) event.letter = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
  if (event.key == Key::Digit) event.letter = key[0];
  backend.deliver(event);
  // A Tab that leads out of the window is left to the browser, which moves the focus on.
  if (event.key == Key::Tab && window->takeFocusPassed()) return EM_FALSE;
  return event.key == Key::Other || event.key == Key::F4 ? EM_FALSE : EM_TRUE;
}

EM_BOOL onFocus(int type, const EmscriptenFocusEvent*, void* data) {
  auto& backend = *static_cast<WebBackend*>(data);
  if (backend.window() == nullptr) return EM_FALSE;
  const int cause = type == EMSCRIPTEN_EVENT_FOCUS ? takeFocusCause() : 0;
  backend.deliver({.type = type == EMSCRIPTEN_EVENT_FOCUS ? Event::FocusIn : Event::FocusOut,
                   .window = backend.window(),
                   .shift = cause == 1,
                   .byPointer = cause == 2});
  return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* data) {
  if (WebWindow* window = static_cast<WebBackend*>(data)->window()) window->followPage();
  return EM_FALSE;
}

}  // namespace

void StartWebInput(WebBackend& backend) {
  watchPage();
  void* data = &backend;
  emscripten_set_mousedown_callback(web_elements::kCanvasSelector, data, EM_FALSE, onMouseDown);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_FALSE, onMouseMoveOrUp);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_FALSE, onMouseMoveOrUp);
  emscripten_set_wheel_callback(web_elements::kCanvasSelector, data, EM_FALSE, onWheel);
  emscripten_set_touchstart_callback(web_elements::kCanvasSelector, data, EM_FALSE, onTouch);
  emscripten_set_touchmove_callback(web_elements::kCanvasSelector, data, EM_FALSE, onTouch);
  emscripten_set_touchend_callback(web_elements::kCanvasSelector, data, EM_FALSE, onTouch);
  emscripten_set_touchcancel_callback(web_elements::kCanvasSelector, data, EM_FALSE, onTouch);
  emscripten_set_keydown_callback(web_elements::kCanvasSelector, data, EM_FALSE, onKey);
  emscripten_set_keyup_callback(web_elements::kCanvasSelector, data, EM_FALSE, onKey);
  emscripten_set_focus_callback(web_elements::kCanvasSelector, data, EM_FALSE, onFocus);
  emscripten_set_blur_callback(web_elements::kCanvasSelector, data, EM_FALSE, onFocus);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_FALSE, onResize);
}

void StopWebInput() { emscripten_html5_remove_all_event_listeners(); }
