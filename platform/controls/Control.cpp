/*
 * Gives controls their basic click: a left press arms clickPending_, and a release clicks if it is
 * still armed and over the visible part. Focus and repainting go through the owner.
 */
#include "platform/controls/Control.h"

void TControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool TControl::ShowsLocal(int x, int y) const {
  return ContainsLocal(x, y) && (owner_ == nullptr || owner_->ShowsContentPoint({x + Left, y + Top}));
}

bool TControl::Focused() const { return owner_ != nullptr && owner_->ActiveControl() == this; }

void TControl::MouseDown(TMouseButton button, int, int, bool doubleClick) {
  // The second press of a double click is a double click, not the start of another click.
  if (button == mbLeft) clickPending_ = !doubleClick;
}

void TControl::MouseMove(int, int) {}

void TControl::MouseUp(TMouseButton button, int x, int y) {
  if (button != mbLeft) return;
  const bool click = clickPending_ && ShowsLocal(x, y);
  // Cleared before the handler runs, so a modal loop opened there finds no press pending.
  clickPending_ = false;
  if (click) Click();
}

void TControl::Click() { OnClick(this); }

void TControl::Repaint() {
  if (owner_ != nullptr) owner_->RepaintControl(*this);
}
