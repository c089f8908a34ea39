#include "platform/backend/web/WebWindow.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/web/WebBackend.h"
#include "platform/base/IntegerDivision.h"

namespace {

// clang-format off
EM_JS(double, pageDevicePixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(int, pageDeviceWidth, (), { return Math.floor(window.innerWidth * (window.devicePixelRatio || 1)); });
EM_JS(int, pageDeviceHeight, (), { return Math.floor(window.innerHeight * (window.devicePixelRatio || 1)); });

// The canvas gets as many pixels as the window has device pixels, and a CSS size that puts
// each of them on one pixel of the screen.
EM_JS(void, sizeCanvas, (int width, int height), {
  const canvas = document.getElementById("canvas");
  const ratio = window.devicePixelRatio || 1;
  canvas.width = width;
  canvas.height = height;
  canvas.style.width = (width / ratio) + "px";
  canvas.style.height = (height / ratio) + "px";
});

EM_JS(void, showCanvas, (int shown), {
  const canvas = document.getElementById("canvas");
  canvas.hidden = !shown;
  if (!shown) canvas.dispatchEvent(new CustomEvent("windowclosed"));
});

EM_JS(void, setPageTitle, (const char* title), { document.title = UTF8ToString(title); });

// Copies a rectangle of the pixels (0xAARRGGBB words) to the canvas, whose bytes are RGBA.
EM_JS(void, putPixels, (const unsigned int* pixels, int stride, int left, int top, int width, int height), {
  const canvas = document.getElementById("canvas");
  const context = canvas.getContext("2d", {alpha: false});
  const image = context.createImageData(width, height);
  const bytes = image.data;
  let at = 0;
  for (let row = 0; row < height; ++row) {
    let word = (pixels >> 2) + (top + row) * stride + left;
    for (let column = 0; column < width; ++column, ++word, at += 4) {
      const value = HEAPU32[word];
      bytes[at] = (value >> 16) & 255;
      bytes[at + 1] = (value >> 8) & 255;
      bytes[at + 2] = value & 255;
      bytes[at + 3] = 255;
    }
  }
  context.putImageData(image, left, top);
});

// Where a point of the page lies on the canvas, in its device pixels.
EM_JS(void, canvasPoint, (double clientX, double clientY, double* point), {
  const canvas = document.getElementById("canvas");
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
  fitToState();
}

WebWindow::~WebWindow() {
  if (backend_.window_ == this) backend_.window_ = nullptr;
}

void WebWindow::allocate(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  painter_.reset();
  pixels_.assign(static_cast<size_t>(width_) * height_, 0xFF000000u);
  if (width_ > 0 && height_ > 0) painter_ = std::make_unique<WebPainter>(pixels_.data(), width_, height_, scale_);
  sizeCanvas(width_, height_);
}

void WebWindow::fitToState() {
  const int pageWidth = pageDeviceWidth();
  const int pageHeight = pageDeviceHeight();
  if (state_ == wsMaximized)
    allocate(pageWidth, pageHeight);
  else
    allocate(std::min(options_.clientWidth * scale_, pageWidth), std::min(options_.clientHeight * scale_, pageHeight));
}

void WebWindow::show(TWindowState state) {
  state_ = state == wsMinimized ? wsNormal : state;
  fitToState();
  showCanvas(1);
  backend_.deliver({.type = Event::Resized, .window = this});
  backend_.deliver({.type = Event::Exposed, .window = this});
}

void WebWindow::hide() { showCanvas(0); }

void WebWindow::setTitle(const std::string& title) { setPageTitle(title.c_str()); }

int WebWindow::clientWidth() const { return CeilDiv(width_, scale_); }

int WebWindow::clientHeight() const { return CeilDiv(height_, scale_); }

void WebWindow::setScale(int scale) {
  scale_ = scale;
  fitToState();
}

void WebWindow::followPage() {
  const int scale = ScaleForDpi(96 * pageDevicePixelRatio());
  if (scale == scale_ && state_ != wsMaximized) return;
  scale_ = scale;
  fitToState();
  backend_.deliver({.type = Event::Resized, .window = this});
  backend_.deliver({.type = Event::Exposed, .window = this});
}

void WebWindow::present() {
  if (!painter_) return;
  for (const TRect& r : painter_->takeDrawnRects()) {
    const TRect c = Intersect(r, {0, 0, width_, height_});
    if (!c.IsEmpty()) putPixels(pixels_.data(), width_, c.Left, c.Top, c.Width(), c.Height());
  }
}

TPoint WebWindow::logicalPoint(double clientX, double clientY) const {
  double point[2];
  canvasPoint(clientX, clientY, point);
  return {FloorDiv(static_cast<int>(std::floor(point[0])), scale_),
          FloorDiv(static_cast<int>(std::floor(point[1])), scale_)};
}

bool WebWindow::insideCanvas(double clientX, double clientY) const {
  double point[2];
  canvasPoint(clientX, clientY, point);
  return point[0] >= 0 && point[1] >= 0 && point[0] < width_ && point[1] < height_;
}

bool WebWindow::takeFocusPassed() {
  const bool passed = focusPassed_;
  focusPassed_ = false;
  return passed;
}
