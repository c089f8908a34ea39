#pragma once

// The window system without a display: windows are images in memory, events are posted by the
// caller and error boxes recorded. Tests drive the controls on it, and the program draws its
// window's picture into files with it. What was presented is kept apart from what is
// being drawn, as on a real screen, and only what the painter reports as drawn is presented.
// Any number of windows; events without a window go to the last one created. Sizes and
// pixels are device pixels; events are posted in logical pixels, as a back-end delivers them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/EventQueue.h"
#include "platform/backend/RestoredPlacement.h"
#include "platform/base/Color.h"
#include "platform/base/Scaling.h"
#include "platform/paint/PixelSurface.h"

class OffscreenBackend;

class OffscreenWindow : public NativeWindow {
 public:
  OffscreenWindow(OffscreenBackend& backend, const WindowOptions& options);
  ~OffscreenWindow() override;

  void show(TWindowState state) override;
  void hide() override { visible_ = false; }
  void setTitle(const std::string& title) override { title_ = title; }
  // A window shrunk to nothing, or whose picture area lies outside its client area, has no
  // pixels.
  Painter* painter() override {
    return surface_->width() > 0 && surface_->height() > 0 ? &surface_->painter() : nullptr;
  }
  void setPictureArea(const TRect& area, TColor colour) override;
  int clientWidth() const override { return LogicalExtent(width_, scale_); }
  int clientHeight() const override { return LogicalExtent(height_, scale_); }
  double scale() const override { return scale_; }
  void setScale(double scale) override;
  void present() override;
  void captureMouse(bool on) override { captured_ = on; }
  void setFullScreen(bool on) override;
  bool fullScreen() const override { return fullScreen_; }
  TPoint deviceClientSize() const override { return {width_, height_}; }

  // As the user's dragging of the frame would: new pixels, then Resized and Exposed.
  void resize(int width, int height);
  int deviceWidth() const { return width_; }
  int deviceHeight() const { return height_; }
  // As uncovering the window would.
  void expose();
  // As the window manager's buttons would, after the window is shown.
  void maximize();
  void restore();
  // As the window system's user would begin or end full screen without the program: a window
  // manager's command, Escape in a browser.
  void beginFullScreen() { setFullScreen(true); }
  void endFullScreen() { setFullScreen(false); }

  bool visible() const { return visible_; }
  TWindowState state() const { return state_; }
  const std::string& title() const { return title_; }
  bool mouseCaptured() const { return captured_; }
  int presentCount() const { return presentCount_; }
  // What the screen shows at a device pixel of the client area, as of the last present: the
  // picture area's pixels, or the window's colour.
  TColor screenPixel(int x, int y) const;
  // What has been drawn at a device pixel, presented or not; -1 outside the picture area.
  TColor drawnPixel(int x, int y) const;
  // The device pixels that the window keeps, those of its picture area.
  TRect pictureArea() const { return surface_->area(); }
  bool saveScreen(const std::string& pngPath) const;

 private:
  void allocate(int width, int height);
  // The pixels for the picture area at the window's size and scale, and the window's colour
  // around them on the screen, as the window system paints it.
  void placePicture();
  // The device size for the logical client size asked for at creation.
  int normalWidth() const { return DeviceEdge(options_.clientWidth, scale_); }
  int normalHeight() const { return DeviceEdge(options_.clientHeight, scale_); }

  OffscreenBackend& backend_;
  WindowOptions options_;
  std::string title_;
  // What is drawn of the picture area, and what the screen shows of the whole client area.
  std::unique_ptr<PixelSurface> surface_;
  std::unique_ptr<PixelSurface> screen_;
  // The picture area in logical pixels, none for the whole client area, and the colour around.
  std::optional<TRect> pictureArea_;
  TColor colour_ = clBtnFace;
  int width_ = 0;
  int height_ = 0;
  double scale_ = 1;
  RestoredPlacement restored_;
  TWindowState state_ = wsNormal;
  bool visible_ = false;
  bool captured_ = false;
  bool fullScreen_ = false;
  // The size to go back to from full screen.
  TPoint beforeFullScreen_;
  int presentCount_ = 0;
};

class OffscreenBackend : public Backend {
 public:
  // The client size that a maximized window gets, and the work area, in device pixels.
  int screenWidth = 1024;
  int screenHeight = 720;
  ScaleRequest desktop;

  std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) override;
  bool waitEvent(Event& event) override { return pollEvent(event); }
  bool pollEvent(Event& event) override { return events_.take(event); }
  bool showError(const std::string& title, const std::string& message) override;
  ScaleRequest desktopScale() override { return desktop; }
  TPoint workArea() override { return {screenWidth, screenHeight}; }

  // Events without a window go to the last window created.
  void post(Event event);
  OffscreenWindow* window() const { return window_; }
  const std::vector<std::pair<std::string, std::string>>& errors() const { return errors_; }

 private:
  friend class OffscreenWindow;
  EventQueue events_;
  std::vector<std::pair<std::string, std::string>> errors_;
  OffscreenWindow* window_ = nullptr;
};
