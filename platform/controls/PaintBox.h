#pragma once

#include "platform/base/Color.h"
#include "platform/canvas/Canvas.h"
#include "platform/controls/Control.h"
#include "platform/controls/ControlFaces.h"
#include "platform/controls/SpaceClick.h"

// An area that draws nothing by itself; whoever owns it draws on its canvas. With TabStop it
// takes the focus like a button: Space (on release) or Enter clicks it, and a ring around it,
// beneath whatever is drawn and clear of the box's own pixels, shows the focus.
class TPaintBox : public TControl {
 public:
  explicit TPaintBox(TControlParent* owner);

  bool TabStop = false;

  TCanvas* Canvas() { return &canvas_; }
  TColor Color() const { return Owner()->ParentColor(); }

  bool CanFocus() const override { return TabStop && Visible && Enabled; }
  void KeyDown(Key key) override;
  void KeyUp(Key key) override;
  void CancelMode() override;
  void FocusLeft() override { space_.letGo(); }
  void PaintBeneath(Painter& p) override;
  // The focus ring lies a pixel outside the box.
  int PaintReach() const override { return TabStop ? FocusRingLargestReach : 0; }
  // Only hands the box's colour to the brush; the pen stays as the last drawing left it.
  void Paint(Painter& p) override;

 private:
  TCanvas canvas_;
  SpaceClick space_;
};
