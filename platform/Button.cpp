/*
 * Turns mouse and keyboard input into a button's pressed look and its clicks. The handlers change
 * the look through setDown, which asks for a repaint only on a real change, and Paint reads the
 * result. Enter clicks on the way down, Space on release.
 */
#include "platform/Button.h"

#include "platform/Form.h"
#include "platform/Painting.h"
#include "platform/Text.h"

void TButton::MouseDown(TMouseButton button, int x, int y, bool) {
  if (button != mbLeft) return;
  // A button counts the second press of a double click as a press of its own.
  TControl::MouseDown(button, x, y, false);
  Owner()->SetActiveControl(this);
  setDown(true);
}

void TButton::MouseMove(int x, int y) {
  // While a click is pending, the button follows the pointer, rising when it leaves and sinking
  // when it returns.
  if (clickPending_) setDown(ShowsLocal(x, y));
}

void TButton::MouseUp(TMouseButton button, int x, int y) {
  if (button == mbLeft) setDown(false);
  TControl::MouseUp(button, x, y);
}

void TButton::KeyDown(Key key) {
  if (key == Key::Enter) {
    Click();
  } else if (key == Key::Space) {
    spaceHeld_ = true;
    setDown(true);
  }
}

void TButton::KeyUp(Key key) {
  // A release counts only after a press seen here, so CancelMode also cancels a held Space.
  if (key != Key::Space || !spaceHeld_) return;
  spaceHeld_ = false;
  setDown(false);
  Click();
}

void TButton::CancelMode() {
  TControl::CancelMode();
  spaceHeld_ = false;
  setDown(false);
}

void TButton::setDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Invalidate();
}

void TButton::Paint(cairo_t* cr) {
  const TRect face{0, 0, Width, Height};
  DrawFace(cr, face, down_);
  const TFont& font = Owner()->Font;
  const TextExtent extent = MeasureText(font, Caption);
  const int shift = down_ ? 1 : 0;
  DrawText(cr, font, (Width - extent.Width) / 2 + shift, (Height - extent.Height) / 2 + shift, Caption);
  if (Focused()) DrawFocusRect(cr, {4, 4, Width - 4, Height - 4});
}
