/*
 * Clicks on Enter as soon as it goes down and on Space when it is let go, drops a held Space when
 * the mode is cancelled, and hands the parent's colour to the brush on Paint.
 */
#include "platform/controls/PaintBox.h"

#include "platform/controls/ControlFaces.h"

TPaintBox::TPaintBox(TControlParent* owner) : TControl(owner), canvas_([this] { return Owner()->PainterFor(*this); }) {}

void TPaintBox::KeyDown(Key key) {
  if (key == Key::Enter) Click();
  space_.down(key);
}

void TPaintBox::KeyUp(Key key) {
  if (space_.up(key)) Click();
}

void TPaintBox::CancelMode() {
  TControl::CancelMode();
  space_.letGo();
}

void TPaintBox::PaintBeneath(Painter& p) {
  if (Focused()) DrawFocusRing(p, {0, 0, Width, Height});
}

void TPaintBox::Paint(Painter&) { canvas_.Brush.Color = Color(); }
