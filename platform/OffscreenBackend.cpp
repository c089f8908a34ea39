/*
 * Plays a window system in memory. A window's painter draws on one Cairo image, surface_, and
 * present() copies the drawn rectangles to a second one, screen_, which stands for what a user
 * would see. Showing and resizing only queue Exposed and Resized events; the repainting is left to
 * whoever takes them with pollEvent(), oldest first. The backend holds a non-owning pointer to the
 * window created last, set by createWindow() and cleared by that window's destructor.
 */
#include "platform/OffscreenBackend.h"

namespace {

TColor pixelAt(cairo_surface_t* surface, int x, int y) {
  if (surface == nullptr || x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
      y >= cairo_image_surface_get_height(surface))
    return -1;
  // Cairo may hold back drawing, so it is flushed before the memory is read directly.
  cairo_surface_flush(surface);
  // The stride counts bytes and may include padding, so the row is found in bytes before the cast
  // to 32-bit pixels.
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  const auto xrgb = reinterpret_cast<const std::uint32_t*>(row)[x];
  // A pixel of 0x00FF8000 gives red 255, green 128 and blue 0.
  return RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF);
}

}  // namespace

OffscreenWindow::OffscreenWindow(OffscreenBackend& backend, const WindowOptions& options)
    : backend_(backend), options_(options), title_(options.title), scale_(options.scale) {
  allocate(normalWidth(), normalHeight());
}

OffscreenWindow::~OffscreenWindow() {
  // A newer window may have taken the pointer over; then it must stay.
  if (backend_.window_ == this) backend_.window_ = nullptr;
  painter_.reset();
  cairo_surface_destroy(surface_);
  cairo_surface_destroy(screen_);
}

// Replaces both images and the painter, so earlier pixels are lost and a painter pointer fetched
// before is no longer valid. The painter goes first because it draws on the old surface_.
void OffscreenWindow::allocate(int width, int height) {
  painter_.reset();
  cairo_surface_destroy(surface_);
  cairo_surface_destroy(screen_);
  width_ = width;
  height_ = height;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  screen_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  painter_ = std::make_unique<CairoPainter>(surface_, scale_);
}

// Queues Resized and Exposed when the size has to change, Exposed alone when it already fits, and
// nothing for a minimized window.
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

void OffscreenWindow::resize(int width, int height) {
  allocate(width, height);
  // Queued after the new images exist, so a handler that asks for the size or painter gets the new
  // ones.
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

void OffscreenWindow::setScale(int scale) {
  // The logical size is read while the old scale still holds. A window of 400 x 300 logical pixels
  // set to scale 2 gets images of 800 x 600; a maximized one keeps its device size.
  const int logicalWidth = clientWidth();
  const int logicalHeight = clientHeight();
  scale_ = scale;
  if (state_ == wsMaximized)
    allocate(width_, height_);
  else
    allocate(logicalWidth * scale, logicalHeight * scale);
}

void OffscreenWindow::expose() { backend_.post({.type = Event::Exposed, .window = this}); }

void OffscreenWindow::present() {
  ++presentCount_;
  // Taken before the visibility test, so what was drawn while hidden is not left over for a later
  // present.
  const std::vector<TRect> drawn = painter_->takeDrawnRects();
  if (!visible_ || drawn.empty()) return;
  cairo_t* cr = cairo_create(screen_);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  for (const TRect& r : drawn) cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
  // One fill covers the whole path, so overlapping rectangles are copied once.
  cairo_fill(cr);
  cairo_destroy(cr);
}

TColor OffscreenWindow::screenPixel(int x, int y) const { return pixelAt(screen_, x, y); }

TColor OffscreenWindow::drawnPixel(int x, int y) const { return pixelAt(surface_, x, y); }

bool OffscreenWindow::saveScreen(const std::string& pngPath) const {
  return cairo_surface_write_to_png(screen_, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::unique_ptr<NativeWindow> OffscreenBackend::createWindow(const WindowOptions& options) {
  auto window = std::make_unique<OffscreenWindow>(*this, options);
  window_ = window.get();
  return window;
}

// An event without a window goes to the one created last; the pointer stays null if there is none.
void OffscreenBackend::post(Event event) {
  if (event.window == nullptr) event.window = window_;
  events_.push_back(event);
}

bool OffscreenBackend::pollEvent(Event& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void OffscreenBackend::showError(const std::string& title, const std::string& message) {
  errors_.emplace_back(title, message);
  // Queued input is dropped as behind a modal box, while events such as Resized stay in the queue.
  std::erase_if(events_, [](const Event& e) { return e.IsInput(); });
}
