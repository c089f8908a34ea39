#pragma once

#include "platform/base/Font.h"
#include "platform/base/Geometry.h"
#include "platform/base/Input.h"
#include "platform/base/NotifyEvent.h"
#include "platform/base/Object.h"
#include "platform/paint/Painter.h"

class TControl;

// What a control needs of the form it lies on, and the one way back up from a control to its
// form: the form owns its controls, and they ask it for the font and colour they inherit, for
// the focus, and for a painter, because a paint box is drawn on at once whenever its owner
// draws, not only when the window repaints.
class TControlParent {
 public:
  virtual const TFont& ParentFont() const = 0;
  virtual TColor ParentColor() const = 0;
  // Whether a point of the content lies in the visible part of the client area.
  virtual bool ShowsContentPoint(TPoint content) const = 0;
  virtual TControl* ActiveControl() const = 0;
  virtual void SetActiveControl(TControl* control) = 0;
  // A control with a window of its own paints itself; any other is repainted with what lies
  // beneath and over it.
  virtual void RepaintControl(TControl& control) = 0;
  // A painter in the control's coordinates, clipped to its visible part; null while there is
  // nothing to draw on.
  virtual Painter* PainterFor(const TControl& control) = 0;

 protected:
  ~TControlParent() = default;
};

// A rectangle on a form that can paint itself and take input. Positions are logical pixels in
// the form's client coordinates; input arrives in the control's own coordinates.
class TControl : public TObject {
 public:
  explicit TControl(TControlParent* owner) : owner_(owner) {}

  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  bool Enabled = true;
  // Among the controls that can take the focus, the lowest gets it when the form is shown.
  int TabOrder = 0;
  TNotifyEvent OnClick;
  // A press on the control while it is disabled, so that the program can say why nothing happens.
  TNotifyEvent OnDisabledPress;

  void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }
  bool ContainsLocal(int x, int y) const { return 0 <= x && x < Width && 0 <= y && y < Height; }
  // Inside the control and in the visible part of the form's client area: where the user sees it.
  bool ShowsLocal(int x, int y) const;
  TControlParent* Owner() const { return owner_; }

  // A windowed control lies above every control without a window of its own.
  virtual bool IsWindowed() const { return false; }
  virtual bool CanFocus() const { return false; }
  bool Focused() const;

  virtual void MouseDown(TMouseButton button, int x, int y, bool doubleClick);
  virtual void MouseMove(int x, int y);
  virtual void MouseUp(TMouseButton button, int x, int y);
  virtual void KeyDown(Key) {}
  virtual void KeyUp(Key) {}
  // The window lost the user's attention (focus gone, a modal box opened): whatever press is
  // under way ends without a click.
  virtual void CancelMode() { clickPending_ = false; }
  // The focus went to another control: a key held here is let go without a click.
  virtual void FocusLeft() {}
  // Tab (Shift+Tab backwards) within a control that holds several stops of its own: true where
  // it moved to the next of them, false where it has none left that way and the form's next
  // control takes the focus.
  virtual bool TabWithin(bool backwards) {
    (void)backwards;
    return false;
  }
  // Called when the platform repaints the control, with a painter in its own coordinates:
  // first what lies beneath whatever the form's OnPaint draws, then the control itself.
  // Beneath, it may paint as far as PaintReach() pixels beyond its bounds, for a focus ring.
  virtual void PaintBeneath(Painter&) {}
  virtual int PaintReach() const { return 0; }
  TRect PaintedRect() const {
    const int r = PaintReach();
    return {Left - r, Top - r, Left + Width + r, Top + Height + r};
  }
  virtual void Paint(Painter&) {}
  virtual void Click();
  // Paints the control again at once, and nothing else.
  virtual void Repaint();

 protected:
  // The left button went down here and its release inside will make a click.
  bool clickPending_ = false;

 private:
  TControlParent* owner_;
};
