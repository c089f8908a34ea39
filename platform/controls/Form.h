#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/DeviceScale.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/Font.h"
#include "platform/base/NotifyEvent.h"
#include "platform/controls/Control.h"
#include "platform/controls/ScrollBar.h"

class TForm;

// What a form needs of whoever owns it, and the one way back up from a form: the window system,
// the scale and icon its window starts with, and a word when the form comes, goes or closes, so
// that events reach it and closing the main form ends the program.
class TFormOwner {
 public:
  virtual Backend& WindowSystem() = 0;
  virtual ScaleRequest StartScale() const = 0;
  virtual const TIcon& WindowIcon() const = 0;
  virtual void FormAdded(TForm& form) = 0;
  virtual void FormRemoved(TForm& form) = 0;
  virtual void FormClosed(TForm& form) = 0;

 protected:
  ~TFormOwner() = default;
};

// A top-level window with its controls. Left, Top, Width and Height are the outer bounds of the
// window when it is not maximized; the client area is that less a fixed frame and title bar.
// Form.cpp holds its life and layout, FormPainting.cpp its painting, FormInput.cpp its input.
class TForm : public TControl, public TControlParent {
 public:
  static constexpr int FrameWidth = 4;
  static constexpr int CaptionHeight = 19;

  explicit TForm(TFormOwner* owner);
  ~TForm() override;

  TColor Color = clBtnFace;
  TFont Font;
  TWindowState WindowState = wsNormal;
  TNotifyEvent OnCreate;
  // Raised after the client area has been filled with Color, before the controls paint.
  TNotifyEvent OnPaint;
  // Raised after the keyboard focus has moved to another control of the form.
  TNotifyEvent OnActiveControlChange;
  // Raised for each key going down without Alt or Ctrl, before the focused control gets it.
  TKeyEvent OnKeyDown;
  // Raised when the window is shown and whenever its client area has a new size, before a form
  // that fits its window takes the scale from it: the controls may be placed anew for the room.
  TNotifyEvent OnResize;
  TControlScrollBar HorzScrollBar{true};
  TControlScrollBar VertScrollBar{false};
  // The form this one is a dialog of: its window stands centred over that one's and above it.
  TForm* PopupParent = nullptr;
  // Shows the controls at the largest scale at which all of them fit the client area, whatever
  // size the window takes, centred and without scroll bars; the zoom keys leave the scale alone.
  // The window's other scale rules do not hold meanwhile.
  bool FitsWindow = false;
  // Whether Ctrl+Plus, Ctrl+Minus, Ctrl+0 and F11 change the scale. A box whose window keeps
  // the size it was made for says no: zoomed, its message and button would no longer fit.
  bool Zooms = true;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // Controls are created, and later painted and hit-tested, in the order of these calls.
  template <class T>
  T* CreateControl() {
    auto control = std::make_unique<T>(this);
    T* raw = control.get();
    controls_.push_back(std::move(control));
    return raw;
  }

  TControl* ActiveControl() const override { return activeControl_; }
  void SetActiveControl(TControl* control) override;
  // Scrolls so that the rectangle of content is in view, as far as the scroll bars allow, its top
  // left where it is larger than the view; repaints where it scrolled.
  void ShowArea(const TRect& content);
  void FocusFirstControl();

  void DoCreate();
  void Show();
  // Closing the main form ends the application once the running handler has returned.
  void Close();
  bool Showing() const { return showing_; }
  bool HasWindow(const NativeWindow* window) const { return window != nullptr && window == window_.get(); }

  // Client size in logical pixels, inside the scroll bars.
  int ClientWidth() const;
  int ClientHeight() const;
  // The visible client area, in window coordinates: scroll bars excluded.
  TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
  // Between window coordinates and those of the scrolled content, where controls are placed.
  TPoint ContentPoint(TPoint window) const;
  TPoint WindowPoint(TPoint content) const;
  // The bounds of the content, from the client origin to the farthest visible control's edge.
  TPoint ContentExtent() const;
  // The topmost enabled and visible control at a point of the content.
  TControl* ControlAt(TPoint content) const;

  // Device pixels per logical pixel: as the window was created, then as the user zooms or the
  // window's size asks for while the form fits its window.
  double Scale() const;
  // Zooms to the scale (kept within ScaleRequest's smallest to largest) and repaints at once.
  void SetScale(double scale);
  // Whether the scale follows the window's size now: it fits the window, or presents.
  bool Fitting() const { return FitsWindow || presenting_; }
  // The share of the screen's width and height that presenting leaves free on each side.
  static constexpr double kPresentingMargin = 0.05;
  // Presenting, as F11 does: the window covers the screen and the form fits it; again, the
  // window comes back as it was, with the scale it had.
  void TogglePresentation();
  bool Presenting() const { return presenting_; }

  void HandleEvent(const Event& event);
  // Ends any press under way, of the mouse or of a key, without a click.
  void CancelMode() override;

  // Fills the client area with Color, lets the controls paint what lies beneath, raises
  // OnPaint, then paints the controls.
  void Repaint() override;
  // Repaints as Repaint does, only within the rectangle of content.
  void RepaintArea(const TRect& area);
  void RepaintControl(TControl& control) override;
  void RepaintScrollBars();
  // Draws what the client area shows within the area (content coordinates, unscrolled) onto
  // the target, with the area's top-left corner at the target's origin, as a repaint would:
  // Color, OnPaint, then the controls that reach into the area. The window is left alone.
  void PaintTo(Painter& target, const TRect& area);
  // Creates the window, hidden, on first use, and marks the form as drawn on.
  Painter* PainterFor(const TControl& control) override;
  // Puts what was drawn since the last call on the screen.
  void PresentIfDirty();

  // What the controls inherit and ask of their form.
  const TFont& ParentFont() const override { return Font; }
  TColor ParentColor() const override { return Color; }
  bool ShowsContentPoint(TPoint content) const override;

 private:
  // The window, created hidden the first time anything needs it.
  NativeWindow* window();
  // The scroll bars for the window's size, and the part of the client area that the form draws
  // there, which the window keeps pixels for.
  void updateScrollBars();
  TRect pictureArea() const;
  void repaintFor(TControlScrollBar::Change change);
  Painter* windowPainter(TPoint origin, const TRect& clip);
  // A painter in the control's coordinates that may touch the rectangle of content.
  Painter* painterWithin(const TControl& control, const TRect& rect);
  void paintControl(TControl& control);
  // Everything within the clip, in window coordinates, in the order Repaint gives.
  void paintClientArea(const TRect& clip);
  // The one order of every repaint: the clip (in the painter's coordinates) filled with Color,
  // what lies beneath the controls that reach into the content rectangle, OnPaint, and those
  // controls themselves, windowed ones last.
  void paintLayers(Painter& painter, const TRect& clip, const TRect& content);

  void mouseDown(const Event& event);
  // Scrolls so that the control and its focus ring are in view, as far as the scroll bars allow;
  // true when it scrolled.
  bool scrollIntoView(const TControl& control);
  bool scrollIntoView(const TRect& content);
  // By the form's scroll bars alone.
  bool scrollWithin(const TRect& content);
  // While a press of the pointer is handed to the control under it, or the first control takes
  // the focus: the view stays where it is.
  bool viewStays_ = false;
  // Tells the disabled control under a press, if any, that it was pressed.
  void pressedWhileDisabled(TPoint content);
  void mouseMove(const Event& event);
  void mouseUp(const Event& event);
  void wheel(const Event& event);
  void keyDown(const Event& event);
  void endLostPress();
  TControlScrollBar* pressedBar();
  void focusNext(bool backwards);
  // The tab orders of the controls that can take the focus, each once, lowest first.
  std::vector<int> tabOrders() const;
  void zoomKey(Key key);
  // The largest scale at which the content fits the client area, and the content centred.
  void fitToWindow();
  // Back to the scale the window had, with the content where it stood before presenting.
  void endPresentation();
  // While presenting: full screen has begun, or the window system has ended it (a browser on
  // Escape, a window manager's command), which ends presenting too.
  void followFullScreen();
  void captureMouse(bool on);

  TFormOwner* formOwner_;
  std::string caption_;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::unique_ptr<NativeWindow> window_;
  TControl* activeControl_ = nullptr;
  // The control that a left press went to, which gets the mouse until the release.
  TControl* capture_ = nullptr;
  bool showing_ = false;
  bool dirty_ = false;
  // The scale the window was created with, which Ctrl+0 goes back to.
  double startScale_ = 1;
  bool presenting_ = false;
  // Whether the window has covered the screen since presenting began: the window system may
  // grant full screen some events later.
  bool presentedFullScreen_ = false;
  double scaleBeforePresenting_ = 1;
  // Where the content's origin lies in the client area while it is centred, in logical pixels.
  TPoint centre_;
  // While a part of the client area is repainted, in window coordinates.
  std::optional<TRect> repaintClip_;
  // While PaintTo runs, where every painter of the form's controls draws instead of the window.
  struct PaintTarget {
    Painter* painter;
    TRect area;
  };
  std::optional<PaintTarget> paintTarget_;
};
