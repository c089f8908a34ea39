#include "platform/Control.h"

#include "platform/Form.h"

void TControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool TControl::Focused() const { return owner_ != nullptr && owner_->ActiveControl() == this; }

void TControl::MouseDown(TMouseButton button, int, int, bool doubleClick) {
  // The second press of a double click is a double click, not the start of another click.
  if (button == mbLeft) clickPending_ = !doubleClick;
}

void TControl::MouseMove(int, int) {}

void TControl::MouseUp(TMouseButton button, int x, int y) {
  if (button != mbLeft) return;
  const bool click = clickPending_ && ContainsLocal(x, y);
  clickPending_ = false;
  if (click) Click();
}

void TControl::Click() { OnClick(this); }

void TControl::Invalidate() {
  if (owner_ != nullptr) owner_->RepaintControl(*this);
}
