/*
 * Turns Enter on press and Space on release into clicks, and gives drawing code a canvas that gets
 * its painter from the owning form.
 */
#include "platform/PaintBox.h"

#include "platform/ControlFaces.h"
#include "platform/Form.h"

TPaintBox::TPaintBox(TForm* owner) : TControl(owner), canvas_([this] { return Owner()->PainterFor(*this); }) {}

TColor TPaintBox::Color() const { return Owner()->Color; }

void TPaintBox::KeyDown(Key key) {
  if (key == Key::Enter) Click();
  if (key == Key::Space) spaceHeld_ = true;
}

void TPaintBox::KeyUp(Key key) {
  // A release counts only if the press arrived here and CancelMode() has not intervened.
  if (key != Key::Space || !spaceHeld_) return;
  spaceHeld_ = false;
  Click();
}

void TPaintBox::CancelMode() {
  TControl::CancelMode();
  spaceHeld_ = false;
}

void TPaintBox::PaintBeneath(Painter& p) {
  if (Focused()) DrawFocusRect(p, {1, 1, Width - 1, Height - 1});
}

void TPaintBox::Paint(Painter&) { canvas_.Brush.Color = Color(); }
