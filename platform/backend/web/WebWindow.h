#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/backend/Backend.h"
#include "platform/paint/MemoryPainter.h"

class WebBackend;

// The device pixels the page gives the window (PageRoom in WebWindow.cpp): its element "stage",
// else the viewport; the screen in full screen. The page's element "first-picture", where it has
// one, goes when the canvas first has the window's pixels.
TPoint PageRoom();

// The canvas as a window: its pixels in memory, its size and scale, and what a press holds.
class WebWindow : public NativeWindow {
 public:
  WebWindow(WebBackend& backend, const WindowOptions& options);
  ~WebWindow() override;

  void show(TWindowState state) override;
  void hide() override;
  void setTitle(const std::string& title) override;
  Painter* painter() override { return painter_.get(); }
  void setPictureArea(const TRect& area, TColor colour) override;
  int clientWidth() const override;
  int clientHeight() const override;
  double scale() const override { return scale_; }
  void setScale(double scale) override;
  void present() override;
  void captureMouse(bool on) override { captured_ = on; }
  void setFullScreen(bool on) override;
  bool fullScreen() const override;
  TPoint deviceClientSize() const override { return {width_, height_}; }
  bool passesFocusOn() const override { return true; }
  void passFocusOn() override { focusPassed_ = true; }
  void reveal(const TRect& area) override;

  // The page changed its size or its device pixel ratio: a maximized window takes the room the
  // page gives it anew.
  void followPage();
  // A point of the page in CSS pixels, in logical pixels of the client area.
  TPoint logicalPoint(double clientX, double clientY) const;
  bool insideCanvas(double clientX, double clientY) const;
  bool mouseCaptured() const { return captured_; }
  // Whether the Tab key just handled led the focus out of the window; asking forgets it.
  bool takeFocusPassed();

 private:
  // The room's new size in device pixels, and pixels for the picture area in it.
  void allocate(int width, int height);
  // New pixels for the picture area, where it changed, shown by the canvas at that many device
  // pixels at its place in the room.
  void placePicture();
  // The device size for the state: the page's room when maximized, else the logical size asked
  // for at creation, as far as the room allows.
  void fitToState();

  WebBackend& backend_;
  WindowOptions options_;
  TWindowState state_ = wsNormal;
  double scale_;
  // The room's size, the window's client area, in device pixels.
  int width_ = 0;
  int height_ = 0;
  // The picture area in logical pixels, none for the whole room; the colour around it; and the
  // room's device pixels that the canvas shows.
  std::optional<TRect> pictureArea_;
  TColor colour_ = clBtnFace;
  TRect area_;
  // No pixels until the window is first shown: a page shows nothing drawn before.
  bool shown_ = false;
  // Whether the canvas has had pixels: until then the page's own first picture may stand in.
  bool presented_ = false;
  std::unique_ptr<std::uint32_t[]> pixels_;
  // The same pixels in the canvas's byte order, brought up to date where they are presented.
  std::unique_ptr<unsigned char[]> canvasBytes_;
  std::unique_ptr<MemoryPainter> painter_;
  bool captured_ = false;
  bool focusPassed_ = false;
  // Whether the page was in full screen when the window last reported Resized.
  bool reportedFullScreen_ = false;
};
