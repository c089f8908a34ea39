#pragma once

#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/SpaceClick.h"

// A push button with a window of its own: it takes the keyboard focus and clicks on a left
// click released inside it, on Space, and on Enter while it has the focus.
class TButton : public TControl {
 public:
  explicit TButton(TControlParent* owner) : TControl(owner) {}

  std::string Caption;

  bool IsWindowed() const override { return true; }
  bool CanFocus() const override { return Visible && Enabled; }
  bool Down() const { return down_; }

  void MouseDown(TMouseButton button, int x, int y, bool doubleClick) override;
  void MouseMove(int x, int y) override;
  void MouseUp(TMouseButton button, int x, int y) override;
  void KeyDown(Key key) override;
  void KeyUp(Key key) override;
  void CancelMode() override;
  void FocusLeft() override;
  void Paint(Painter& p) override;

 private:
  void setDown(bool down);

  bool down_ = false;
  SpaceClick space_;
};
