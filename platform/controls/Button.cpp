#include "platform/controls/Button.h"

#include "platform/controls/ControlFaces.h"

void TButton::MouseDown(TMouseButton button, int x, int y, bool) {
  if (button != mbLeft) return;
  // A button counts the second press of a double click as a press of its own.
  TControl::MouseDown(button, x, y, false);
  Owner()->SetActiveControl(this);
  setDown(true);
}

void TButton::MouseMove(int x, int y) {
  // While a press is pending, the face rises when the pointer slides off and sinks again when it
  // returns.
  if (clickPending_) setDown(ShowsLocal(x, y));
}

void TButton::MouseUp(TMouseButton button, int x, int y) {
  // Raised before the base class runs the click handler, which may take long.
  if (button == mbLeft) setDown(false);
  TControl::MouseUp(button, x, y);
}

void TButton::KeyDown(Key key) {
  if (key == Key::Enter)
    Click();
  else if (space_.down(key))
    setDown(true);
}

void TButton::KeyUp(Key key) {
  if (!space_.up(key)) return;
  setDown(false);
  Click();
}

void TButton::CancelMode() {
  TControl::CancelMode();
  space_.letGo();
  setDown(false);
}

void TButton::FocusLeft() {
  if (!space_.held()) return;
  space_.letGo();
  // A left press may still be under way; then the button stays down for it.
  setDown(clickPending_);
}

void TButton::setDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Repaint();
}

void TButton::Paint(Painter& p) {
  DrawFace(p, {0, 0, Width, Height}, down_);
  const TFont& font = Owner()->ParentFont();
  const TextExtent extent = MeasureText(font, Caption);
  const int shift = down_ ? 1 : 0;
  const TPoint at{(Width - extent.Width) / 2 + shift, (Height - extent.Height) / 2 + shift};
  if (!Enabled) {
    // Greyed as the classic look greys it: a grey caption over its white shadow, one pixel down
    // and right.
    TFont shadow = font, grey = font;
    shadow.Color = clWhite;
    grey.Color = clGray;
    p.text({at.X + 1, at.Y + 1}, shadow, Caption);
    return p.text(at, grey, Caption);
  }
  p.text(at, font, Caption);
  if (Focused()) DrawFocusRect(p, {4, 4, Width - 4, Height - 4});
}
