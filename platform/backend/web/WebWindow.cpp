#include "platform/backend/web/WebWindow.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/PictureArea.h"
#include "platform/backend/web/WebBackend.h"
#include "platform/base/Scaling.h"
#include "platform/paint/web/WebCanvasBytes.h"

namespace {

// clang-format off
// Where the canvas begins in the room, in CSS pixels: the first place, on the browser's grid of
// 1/64 CSS pixel, that is a whole device pixel. A room that begins between two device pixels (a
// toolbar 101 CSS pixels high at a ratio of 1.5) would have the browser resample the picture.
// The room the page gives the window, in device pixels, from there: its element "stage" if it
// has one, else the viewport; the whole screen while the canvas is in full screen.
EM_JS(void, pageRoom, (int* size), {
  const ratio = window.devicePixelRatio || 1;
  const stage = document.fullscreenElement ? null : document.getElementById(Module.webElements.stage);
  const wholePixelFrom = (at) => {
    for (let step = 0; step < 192; ++step) {
      const device = (at + step / 64) * ratio;
      if (Math.abs(device - Math.round(device)) < 1e-6) return step / 64;
    }
    return 0;
  };
  const room = stage ? stage.getBoundingClientRect() : {left: 0, top: 0};
  Module.canvasShift = {x: wholePixelFrom(room.left), y: wholePixelFrom(room.top)};
  const width = (stage ? stage.clientWidth : window.innerWidth) - Module.canvasShift.x;
  const height = (stage ? stage.clientHeight : window.innerHeight) - Module.canvasShift.y;
  HEAP32[size >> 2] = Math.max(0, Math.floor(width * ratio));
  HEAP32[(size >> 2) + 1] = Math.max(0, Math.floor(height * ratio));
});

// The canvas gets as many pixels as the window's picture area has device pixels, and a CSS size
// and place in the room that put each of them on one pixel of the screen; the room shows the
// window's colour around it.
EM_JS(void, placeCanvas, (int left, int top, int width, int height, int red, int green, int blue), {
  const canvas = document.getElementById(Module.webElements.canvas);
  const ratio = window.devicePixelRatio || 1;
  canvas.width = width;
  canvas.height = height;
  canvas.style.width = (width / ratio) + "px";
  canvas.style.height = (height / ratio) + "px";
  const shift = Module.canvasShift || {x: 0, y: 0};
  canvas.style.left = (shift.x + left / ratio) + "px";
  canvas.style.top = (shift.y + top / ratio) + "px";
  const stage = document.getElementById(Module.webElements.stage);
  if (stage) stage.style.backgroundColor = `rgb(${red}, ${green}, ${blue})`;
});

EM_JS(void, showCanvas, (int shown), {
  const canvas = document.getElementById(Module.webElements.canvas);
  canvas.hidden = !shown;
  if (!shown) canvas.dispatchEvent(new CustomEvent("windowclosed"));
});

EM_JS(void, setPageTitle, (const char* title), { document.title = UTF8ToString(title); });

// The Fullscreen API: the room covers the screen, with the canvas in it as large as its
// picture (the browser would stretch a canvas that covered the screen itself); the page's resize
// follows.
EM_JS(void, requestCanvasFullScreen, (int on), {
  if (on) {
    const room = document.getElementById(Module.webElements.stage) || document.getElementById(Module.webElements.canvas);
    if (room.requestFullscreen) room.requestFullscreen().catch(() => {});
  } else if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  }
});
EM_JS(int, canvasIsFullScreen, (), { return document.fullscreenElement ? 1 : 0; });

EM_JS(double, pageRatio, (), { return window.devicePixelRatio || 1; });

// Puts a rectangle of the canvas's bytes (RGBA, the whole canvas's width a row) on the canvas;
// the image is a view of the memory, and only the rectangle is copied.
EM_JS(void, putCanvasBytes, (const unsigned char* bytes, int width, int height, int left, int top, int right,
                             int bottom), {
  const canvas = document.getElementById(Module.webElements.canvas);
  const context = canvas.getContext("2d", {alpha: false});
  const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, bytes, width * height * 4), width, height);
  context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
});

// The page may show the window's picture before the program has loaded, as an element
// "first-picture" beneath the canvas; once the canvas has the program's own, it goes.
EM_JS(void, removeFirstPicture, (), {
  const picture = document.getElementById(Module.webElements.firstPicture);
  if (picture) picture.remove();
});

// Scrolls the page so that the rectangle of the canvas, in its device pixels, is in the viewport.
EM_JS(void, revealOnCanvas, (int left, int top, int right, int bottom), {
  const canvas = document.getElementById(Module.webElements.canvas);
  const box = canvas.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const by = (start, end, size) => {
    let shift = end > size ? end - size : 0;
    if (start - shift < 0) shift = start;
    return shift;
  };
  window.scrollBy(by(box.left + left / ratio, box.left + right / ratio, window.innerWidth),
                  by(box.top + top / ratio, box.top + bottom / ratio, window.innerHeight));
});

// Where a point of the page lies on the canvas, in its device pixels.
EM_JS(void, canvasPoint, (double clientX, double clientY, double* point), {
  const canvas = document.getElementById(Module.webElements.canvas);
  const box = canvas.getBoundingClientRect();
  HEAPF64[point >> 3] = box.width > 0 ? (clientX - box.left) * canvas.width / box.width : 0;
  HEAPF64[(point >> 3) + 1] = box.height > 0 ? (clientY - box.top) * canvas.height / box.height : 0;
});
// clang-format on

}  // namespace

WebWindow::WebWindow(WebBackend& backend, const WindowOptions& options)
    : backend_(backend), options_(options), scale_(options.scale) {
  backend_.window_ = this;
  setTitle(options.title);
}

WebWindow::~WebWindow() {
  if (backend_.window_ == this) backend_.window_ = nullptr;
}

void WebWindow::allocate(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  placePicture();
}

void WebWindow::setPictureArea(const TRect& area, TColor colour) {
  pictureArea_ = area;
  colour_ = colour;
  if (shown_) placePicture();
}

namespace {

// Where the canvas may begin and end in the room: on a whole CSS pixel, the nearest device pixel
// at or before the one given (at or after it, as far as the room reaches, for the end); else on
// the browser's grid of 1/64 CSS pixel. A canvas whose edges lie between those the browser puts
// its boxes on is moved or stretched a little, and its picture resampled.
int canvasEdge(int device, double ratio, int step, int room) {
  for (const double grid : {1.0, 64.0})
    for (int at = device; at >= 0 && at <= room && std::abs(at - device) < 192; at += step) {
      const double units = at / ratio * grid;
      if (std::abs(units - std::round(units)) < 1e-6) return at;
    }
  return device;
}

}  // namespace

void WebWindow::placePicture() {
  TRect area =
      pictureArea_ ? DevicePictureArea(*pictureArea_, scale_, {width_, height_}) : TRect{0, 0, width_, height_};
  const double ratio = pageRatio();
  area = {canvasEdge(area.Left, ratio, -1, width_), canvasEdge(area.Top, ratio, -1, height_),
          canvasEdge(area.Right, ratio, 1, width_), canvasEdge(area.Bottom, ratio, 1, height_)};
  if (painter_ != nullptr && area == area_) return;
  area_ = area;
  painter_.reset();
  const size_t count = static_cast<size_t>(area.Width()) * area.Height();
  // Every pixel is painted before it is presented: neither buffer needs filling first.
  pixels_.reset(new std::uint32_t[count]);
  canvasBytes_.reset(new unsigned char[count * 4]);
  if (count > 0)
    painter_ = std::make_unique<MemoryPainter>(pixels_.get(), area.Width(), area.Height(), area.Width() * 4, scale_,
                                               TPoint{area.Left, area.Top});
  placeCanvas(area.Left, area.Top, area.Width(), area.Height(), RedOf(colour_), GreenOf(colour_), BlueOf(colour_));
}

void WebWindow::setFullScreen(bool on) { requestCanvasFullScreen(on ? 1 : 0); }

bool WebWindow::fullScreen() const { return canvasIsFullScreen() != 0; }

TPoint PageRoom() {
  int size[2] = {0, 0};
  pageRoom(size);
  return {size[0], size[1]};
}

void WebWindow::fitToState() {
  const TPoint room = PageRoom();
  if (state_ == wsMaximized || fullScreen())
    allocate(room.X, room.Y);
  else
    allocate(std::min(DeviceEdge(options_.clientWidth, scale_), room.X),
             std::min(DeviceEdge(options_.clientHeight, scale_), room.Y));
}

void WebWindow::show(TWindowState state) {
  shown_ = true;
  state_ = state == wsMinimized ? wsNormal : state;
  fitToState();
  showCanvas(1);
  // New pixels, all to be painted: a resize repaints everything.
  backend_.deliver({.type = Event::Resized, .window = this});
}

void WebWindow::hide() { showCanvas(0); }

void WebWindow::setTitle(const std::string& title) { setPageTitle(title.c_str()); }

int WebWindow::clientWidth() const { return LogicalExtent(width_, scale_); }

int WebWindow::clientHeight() const { return LogicalExtent(height_, scale_); }

void WebWindow::setScale(double scale) {
  scale_ = scale;
  if (shown_) fitToState();
}

void WebWindow::followPage() {
  const TPoint room = PageRoom();
  // Several of the page's signals may tell of one change; full screen that began or ended is a
  // change, also where the page already filled the screen.
  const bool fullScreenNow = fullScreen();
  if (!shown_ || (state_ == wsMaximized && room == TPoint{width_, height_} && fullScreenNow == reportedFullScreen_))
    return;
  reportedFullScreen_ = fullScreenNow;
  fitToState();
  backend_.deliver({.type = Event::Resized, .window = this});
}

void WebWindow::present() {
  if (!painter_) return;
  const int width = area_.Width();
  for (const TRect& r : painter_->takeDrawnRects()) {
    const TRect a = Intersect(r, area_);
    if (a.IsEmpty()) continue;
    // In the canvas's own pixels.
    const TRect c{a.Left - area_.Left, a.Top - area_.Top, a.Right - area_.Left, a.Bottom - area_.Top};
    ToCanvasBytes(pixels_.get(), width, c, {canvasBytes_.get(), width, {c.Left, c.Top}});
    putCanvasBytes(canvasBytes_.get(), width, area_.Height(), c.Left, c.Top, c.Right, c.Bottom);
  }
  if (!presented_) removeFirstPicture();
  presented_ = true;
}

void WebWindow::reveal(const TRect& area) {
  revealOnCanvas(DeviceEdge(area.Left, scale_) - area_.Left, DeviceEdge(area.Top, scale_) - area_.Top,
                 DeviceEdge(area.Right, scale_) - area_.Left, DeviceEdge(area.Bottom, scale_) - area_.Top);
}

TPoint WebWindow::logicalPoint(double clientX, double clientY) const {
  double point[2];
  canvasPoint(clientX, clientY, point);
  return {LogicalPixel(area_.Left + static_cast<int>(std::floor(point[0])), scale_),
          LogicalPixel(area_.Top + static_cast<int>(std::floor(point[1])), scale_)};
}

bool WebWindow::insideCanvas(double clientX, double clientY) const {
  double point[2];
  canvasPoint(clientX, clientY, point);
  return point[0] >= 0 && point[1] >= 0 && point[0] < area_.Width() && point[1] < area_.Height();
}

bool WebWindow::takeFocusPassed() {
  const bool passed = focusPassed_;
  focusPassed_ = false;
  return passed;
}
