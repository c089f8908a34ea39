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
  if (Focused()) DrawFocusRect(p, {1, 1, Width - 1, Height - 1});
}

void TPaintBox::Paint(Painter&) { canvas_.Brush.Color = Color(); }
