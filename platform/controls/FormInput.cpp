// How a form hands on what the user does: to the control under the pointer or holding the
// mouse, to the focused control, or to its scroll bars.
#include "platform/controls/Form.h"

void TForm::captureMouse(bool on) {
  if (window_) window_->captureMouse(on);
}

void TForm::HandleEvent(const Event& event) {
  switch (event.type) {
    case Event::MouseDown: mouseDown(event); break;
    case Event::MouseMove: mouseMove(event); break;
    case Event::MouseUp: mouseUp(event); break;
    case Event::MouseWheel: wheel(event); break;
    case Event::KeyDown: keyDown(event); break;
    case Event::KeyUp:
      if (activeControl_ != nullptr) activeControl_->KeyUp(event.key);
      break;
    case Event::Resized:
      if (presenting_) followFullScreen();
      OnResize(this);
      if (Fitting()) fitToWindow();
      updateScrollBars();
      Repaint();
      break;
    case Event::Exposed: Repaint(); break;
    case Event::CloseRequested:
    case Event::QuitRequested: Close(); break;
    case Event::FocusOut: CancelMode(); break;
    case Event::FocusIn:
      // Back from the page's other elements: the focus comes in at the first control, or at the
      // last one when the user came with Shift+Tab. A press brings it to no control: what the
      // press hits answers it, and a key does not act on a control the user did not choose.
      if (activeControl_ != nullptr || event.byPointer) break;
      if (event.shift)
        focusNext(true);
      else
        FocusFirstControl();
      break;
    case Event::MouseEnter:
    case Event::MouseLeave: break;
  }
}

void TForm::CancelMode() {
  endLostPress();
  if (activeControl_ != nullptr) activeControl_->CancelMode();
  captureMouse(false);
}

void TForm::keyDown(const Event& event) {
  // Keys with Alt or Ctrl held are shortcuts, not presses of the focused control. Alt+F4 is
  // handled here too, for window managers that leave it to the program.
  if (event.alt) {
    if (event.key == Key::F4) Close();
    return;
  }
  if (event.ctrl) {
    const bool zoom = event.key == Key::Plus || event.key == Key::Minus || event.key == Key::Zero;
    if (zoom && Zooms) zoomKey(event.key);
    if (zoom) return;
    TKeyPress shortcut{
        .key = event.key, .letter = event.letter, .shift = event.shift, .ctrl = true, .repeat = event.repeat};
    OnKeyDown(this, shortcut);
    return;
  }
  if (event.key == Key::Tab) {
    if (activeControl_ == nullptr || !activeControl_->TabWithin(event.shift)) focusNext(event.shift);
    return;
  }
  if (Zooms && (event.key == Key::F11 || (event.key == Key::Escape && presenting_))) {
    if (!event.repeat) TogglePresentation();
    return;
  }
  TKeyPress press{.key = event.key, .letter = event.letter, .shift = event.shift, .repeat = event.repeat};
  OnKeyDown(this, press);
  if (!press.handled && activeControl_ != nullptr) activeControl_->KeyDown(event.key);
}

// Ctrl+Plus, Ctrl+Minus and Ctrl+0, as in the desktop's other programs; a form that fits its
// window keeps the scale that fits.
void TForm::zoomKey(Key key) {
  if (Fitting()) return;
  switch (key) {
    case Key::Plus: SetScale(ZoomedIn(Scale())); break;
    case Key::Minus: SetScale(ZoomedOut(Scale())); break;
    case Key::Zero: SetScale(startScale_); break;
    default: break;
  }
}

void TForm::wheel(const Event& event) {
  // Turning the wheel towards the user scrolls down, or right with Shift or without a vertical bar.
  int down = -event.wheelY;
  int right = event.wheelX;
  if (event.shift || !VertScrollBar.Visible()) {
    right += down;
    down = 0;
  }
  const int lines = 3 * TControlScrollBar::Increment;
  const bool movedDown = VertScrollBar.ScrollBy(down * lines);
  const bool movedRight = HorzScrollBar.ScrollBy(right * lines);
  if (movedDown || movedRight) Repaint();
}

TControlScrollBar* TForm::pressedBar() {
  for (TControlScrollBar* bar : {&HorzScrollBar, &VertScrollBar})
    if (bar->Pressed()) return bar;
  return nullptr;
}

// A left press while another is under way means that release never reached us (it went to
// another window, say): the earlier press ends as if released away from its control.
void TForm::endLostPress() {
  if (TControlScrollBar* bar = pressedBar()) repaintFor(bar->MouseUp());
  if (capture_ != nullptr) capture_->MouseUp(mbLeft, -1, -1);
  capture_ = nullptr;
}

void TForm::pressedWhileDisabled(TPoint content) {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl& c = **it;
    if (c.Visible && !c.Enabled && c.BoundsRect().Contains(content.X, content.Y)) return c.OnDisabledPress(&c);
  }
}

void TForm::mouseDown(const Event& event) {
  if (event.button == mbLeft) endLostPress();
  for (TControlScrollBar* bar : {&HorzScrollBar, &VertScrollBar})
    if (const auto change = bar->MouseDown(event.button, event.x, event.y)) {
      repaintFor(*change);
      if (bar->Pressed()) captureMouse(true);
      return;
    }
  // The square between the bars, and whatever lies beyond the window while the pointer is
  // grabbed, is on no control.
  if (!ClientRect().Contains(event.x, event.y)) return;
  const TPoint at = ContentPoint({event.x, event.y});
  TControl* target = ControlAt(at);
  if (target == nullptr && event.button == mbLeft) pressedWhileDisabled(at);
  if (event.button == mbLeft) {
    capture_ = target;
    captureMouse(true);
  }
  if (target == nullptr) return;
  viewStays_ = true;
  // A handler may throw; the flag ends with the press all the same.
  struct EndOfPress {
    bool& pressing;
    ~EndOfPress() { pressing = false; }
  } endOfPress{viewStays_};
  target->MouseDown(event.button, at.X - target->Left, at.Y - target->Top, event.doubleClick);
}

void TForm::mouseMove(const Event& event) {
  if (TControlScrollBar* bar = pressedBar()) {
    repaintFor(bar->MouseMove(event.x, event.y));
    return;
  }
  if (capture_ == nullptr) return;
  const TPoint at = ContentPoint({event.x, event.y});
  capture_->MouseMove(at.X - capture_->Left, at.Y - capture_->Top);
}

void TForm::mouseUp(const Event& event) {
  if (TControlScrollBar* bar = pressedBar()) {
    if (event.button != mbLeft) return;
    repaintFor(bar->MouseUp());
    captureMouse(false);
    return;
  }
  const TPoint at = ContentPoint({event.x, event.y});
  TControl* target = nullptr;
  if (event.button == mbLeft) {
    target = capture_;
    capture_ = nullptr;
    captureMouse(false);
  } else if (ClientRect().Contains(event.x, event.y)) {
    target = ControlAt(at);
  }
  if (target != nullptr) target->MouseUp(event.button, at.X - target->Left, at.Y - target->Top);
}
