/*
 * Keeps each window as two images: a surface for the picture area, which the painter draws on, and
 * a screen for the whole client area, onto which present() copies the drawn rectangles. A new size
 * or scale goes through allocate(), which replaces both; a new picture area replaces at most the
 * surface. Windows and callers post into the back-end's one queue, which the program empties by
 * polling.
 */
#include "platform/backend/offscreen/OffscreenBackend.h"

#include "platform/backend/PictureArea.h"
#include "platform/formats/PngFile.h"

OffscreenWindow::OffscreenWindow(OffscreenBackend& backend, const WindowOptions& options)
    : backend_(backend),
      options_(options),
      title_(options.title),
      scale_(options.scale),
      restored_({options.clientWidth, options.clientHeight}) {
  allocate(normalWidth(), normalHeight());
}

OffscreenWindow::~OffscreenWindow() {
  // A window created later stays the one that events without a window go to.
  if (backend_.window_ == this) backend_.window_ = nullptr;
}

void OffscreenWindow::allocate(int width, int height) {
  width_ = width;
  height_ = height;
  screen_ = PixelSurface::Create(width, height, scale_);
  // Without this, placePicture() would return early when the new area equals the old one, and keep
  // a surface of the old scale beside a blank screen.
  surface_.reset();
  placePicture();
}

void OffscreenWindow::setPictureArea(const TRect& area, TColor colour) {
  pictureArea_ = area;
  colour_ = colour;
  placePicture();
}

void OffscreenWindow::placePicture() {
  const TRect area =
      pictureArea_ ? DevicePictureArea(*pictureArea_, scale_, {width_, height_}) : TRect{0, 0, width_, height_};
  if (surface_ != nullptr && surface_->area() == area) return;
  surface_ = PixelSurface::Create(area.Width(), area.Height(), scale_, {area.Left, area.Top});
  // The window system shows its colour wherever no pixels of the picture are, and what the
  // screen showed of the picture before where they still are, until they are presented anew.
  const TRect all{0, 0, width_, height_};
  // Above, below, left and right of the area. In a client area of 100 by 80 with the picture at
  // (10, 20, 60, 50) they are (0, 0, 100, 20), (0, 50, 100, 80), (0, 20, 10, 50) and (60, 20, 100,
  // 50).
  for (const TRect& strip :
       {TRect{0, 0, width_, area.Top}, TRect{0, area.Bottom, width_, height_},
        TRect{0, area.Top, area.Left, area.Bottom}, TRect{area.Right, area.Top, width_, area.Bottom}})
    screen_->fill(Intersect(strip, all), colour_);
  if (area.IsEmpty()) screen_->fill(all, colour_);
}

void OffscreenWindow::show(TWindowState state) {
  state_ = state;
  visible_ = state != wsMinimized;
  if (state == wsMaximized) {
    resize(backend_.screenWidth, backend_.screenHeight);
  } else if (visible_ && (width_ != normalWidth() || height_ != normalHeight())) {
    resize(normalWidth(), normalHeight());
  } else if (visible_) {
    expose();
  }
}

// Resized is queued ahead of Exposed, so the program learns the new size before it is asked to
// paint.
void OffscreenWindow::resize(int width, int height) {
  allocate(width, height);
  backend_.post({.type = Event::Resized, .window = this});
  expose();
}

void OffscreenWindow::maximize() {
  state_ = wsMaximized;
  resize(backend_.screenWidth, backend_.screenHeight);
}

void OffscreenWindow::restore() {
  state_ = wsNormal;
  resize(normalWidth(), normalHeight());
}

void OffscreenWindow::setFullScreen(bool on) {
  // A second call with true would otherwise overwrite the size to go back to with the screen's.
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (on) beforeFullScreen_ = {width_, height_};
  const TPoint size = on ? TPoint{backend_.screenWidth, backend_.screenHeight} : beforeFullScreen_;
  resize(size.X, size.Y);
}

void OffscreenWindow::setScale(double scale) {
  if (state_ == wsMaximized || fullScreen_) {
    scale_ = scale;
    allocate(width_, height_);
    return;
  }
  // Has to come before scale_ changes: the present device size belongs to the old scale.
  restored_.observe({width_, height_}, scale_);
  scale_ = scale;
  restored_.place({0, 0, width_, height_}, {0, 0}, scale, {0, 0, backend_.screenWidth, backend_.screenHeight});
  allocate(restored_.asked().X, restored_.asked().Y);
}

void OffscreenWindow::expose() { backend_.post({.type = Event::Exposed, .window = this}); }

void OffscreenWindow::present() {
  ++presentCount_;
  const std::vector<TRect> drawn = surface_->painter().takeDrawnRects();
  // While the window is hidden the call still counts, but the screen image stays as it was.
  if (visible_) screen_->copyFrom(*surface_, drawn);
}

TColor OffscreenWindow::screenPixel(int x, int y) const { return screen_->pixel(x, y); }

TColor OffscreenWindow::drawnPixel(int x, int y) const { return surface_->pixel(x, y); }

bool OffscreenWindow::saveScreen(const std::string& pngPath) const {
  return WritePng(pngPath, screen_->width(), screen_->height(), [this](int y) { return screen_->row(y); });
}

std::unique_ptr<NativeWindow> OffscreenBackend::createWindow(const WindowOptions& options) {
  auto window = std::make_unique<OffscreenWindow>(*this, options);
  // Only a borrowed pointer: the caller owns the window, whose destructor clears it.
  window_ = window.get();
  return window;
}

void OffscreenBackend::post(Event event) {
  if (event.window == nullptr) event.window = window_;
  events_.push(event);
}

bool OffscreenBackend::showError(const std::string& title, const std::string& message) {
  errors_.emplace_back(title, message);
  events_.dropInput();
  return true;
}
