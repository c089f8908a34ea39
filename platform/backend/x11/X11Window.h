#pragma once

#include <memory>
#include <optional>

#include "platform/backend/Backend.h"
#include "platform/backend/RestoredPlacement.h"
#include "platform/backend/x11/X11.h"
#include "platform/backend/x11/X11Pixels.h"
#include "platform/paint/MemoryPainter.h"

class X11Backend;

// One top-level X window and its pixels. The window manager's word on its state (maximized)
// arrives as property changes, its size as configure events; both are kept here.
class X11Window : public NativeWindow {
 public:
  X11Window(X11Backend& backend, const WindowOptions& options);
  ~X11Window() override;

  Window id() const { return id_; }

  void show(TWindowState state) override;
  void hide() override;
  void setTitle(const std::string& title) override;
  Painter* painter() override;
  void setPictureArea(const TRect& area, TColor colour) override;
  int clientWidth() const override;
  int clientHeight() const override;
  double scale() const override { return scale_; }
  void setScale(double scale) override;
  void present() override;
  void captureMouse(bool on) override;
  void setFullScreen(bool on) override;
  bool fullScreen() const override { return fullScreen_; }
  TPoint deviceClientSize() const override { return size_; }

  // From device pixels to logical ones (LogicalPixel), also left of and above the window.
  TPoint logical(int x, int y) const;
  // What the server reports; true when the size changed.
  bool configured(int width, int height);
  // The window manager changed _NET_WM_STATE; true when full screen began or ended.
  bool stateChanged();
  // The window is on the screen now.
  void mapped();
  // Puts the part of the window that came back into view there again from the pixels, if they
  // are all drawn at the window's size; false where the window must be repainted.
  bool exposedFromPixels(const TRect& area);

 private:
  void setProperties(const WindowOptions& options, TPoint at);
  // NormalState or IconicState, as the window is to be mapped; it takes the keyboard either way.
  void setInitialState(int state);
  void setIcon(const TIcon& icon);
  void setDialogOf(Window owner);
  // Asks the window manager to add or remove a state of _NET_WM_STATE.
  void askState(bool add, Atom state);
  // Where no window manager runs: the window itself covers the work area or the screen.
  void cover(const TRect& area);
  void placeRestored();
  // The frame that the window manager puts round the window: left, top, right, bottom.
  TRect frameExtents() const;
  TPoint originOnScreen() const;
  void dropPixels();
  // The window's device pixels that it keeps pixels for.
  TRect devicePictureArea() const;
  // Fills the part of the rectangle that lies outside the picture area with the window's
  // colour, on the server: no pixels of ours are sent for it.
  void fillAround(const TRect& rect);

  X11Backend& backend_;
  Display* display_;
  Window id_ = 0;
  GC gc_ = nullptr;
  double scale_;
  TPoint size_;
  RestoredPlacement restored_;
  bool maximized_ = false;
  // Whether the window covers the screen, as the window manager last said (or as it did
  // itself without one); and whether it is to, from the last request or that word.
  bool fullScreen_ = false;
  bool fullScreenWanted_ = false;
  bool modal_ = false;
  bool mapped_ = false;
  // Whether the pixels have been drawn and presented since they were made.
  bool shown_ = false;
  // Where the window stood before it covered the screen by itself.
  std::optional<TRect> uncovered_;
  std::unique_ptr<X11Pixels> pixels_;
  std::unique_ptr<MemoryPainter> painter_;
  // The picture area in logical pixels, none for the whole client area; the colour around it;
  // whether the window's colour is yet to be shown round it since the window changed.
  std::optional<TRect> pictureArea_;
  TColor colour_ = clBtnFace;
  bool aroundToFill_ = true;
};
