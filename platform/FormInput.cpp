// How a form hands on what the user does: to the control under the pointer or holding the
// mouse, to the focused control, or to its scroll bars.
#include "platform/Form.h"

void TForm::captureMouse(bool on) {
  if (window_) window_->captureMouse(on);
}

void TForm::HandleEvent(const Event& event) {
  switch (event.type) {
    case Event::MouseDown: mouseDown(event); break;
    case Event::MouseMove: mouseMove(event); break;
    case Event::MouseUp: mouseUp(event); break;
    case Event::MouseWheel: handleWheel(event); break;
    case Event::KeyDown: keyDown(event); break;
    case Event::KeyUp:
      if (activeControl_ != nullptr) activeControl_->KeyUp(event.key);
      break;
    case Event::Resized:
      UpdateScrollBars();
      Repaint();
      break;
    case Event::Exposed: Repaint(); break;
    case Event::CloseRequested: Close(); break;
    case Event::FocusOut: CancelMode(); break;
    case Event::FocusIn:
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
  // Keys with Alt held are shortcuts, not presses of the focused control. Alt+F4 is handled
  // here too, for window managers that leave it to the program.
  if (event.alt) {
    if (event.key == Key::F4) Close();
  } else if (event.key == Key::Tab) {
    focusNext();
  } else if (activeControl_ != nullptr) {
    activeControl_->KeyDown(event.key);
  }
}

bool TForm::handleScrollBarPress(const Event& event) {
  for (TControlScrollBar* bar : {&HorzScrollBar, &VertScrollBar}) {
    const TRect r = bar->Horizontal() ? horzBarRect() : vertBarRect();
    if (!r.Contains(event.x, event.y)) continue;
    if (event.button != mbLeft) return true;
    const int along = bar->Horizontal() ? event.x - r.Left : event.y - r.Top;
    const int length = bar->Horizontal() ? r.Width() : r.Height();
    barPressed_ = bar;
    partPressed_ = bar->HitTest(along, length);
    thumbGrip_ = along - bar->ThumbStart(length);
    captureMouse(true);
    if (!bar->Step(partPressed_))
      paintScrollBars();
    else
      Repaint();
    return true;
  }
  return false;
}

void TForm::handleScrollBarDrag(const Event& event) {
  if (partPressed_ != TControlScrollBar::Thumb) return;
  const TRect r = barPressed_->Horizontal() ? horzBarRect() : vertBarRect();
  const int along = barPressed_->Horizontal() ? event.x - r.Left : event.y - r.Top;
  const int length = barPressed_->Horizontal() ? r.Width() : r.Height();
  if (barPressed_->SetPosition(barPressed_->PositionForThumbStart(along - thumbGrip_, length))) Repaint();
}

void TForm::handleWheel(const Event& event) {
  // Turning the wheel towards the user scrolls down, or right with Shift or without a vertical bar.
  int down = -event.wheelY;
  int right = event.wheelX;
  if (event.shift || !VertScrollBar.Visible()) {
    right += down;
    down = 0;
  }
  const int lines = 3 * TControlScrollBar::Increment;
  const bool moved = VertScrollBar.ScrollBy(down * lines) | HorzScrollBar.ScrollBy(right * lines);
  if (moved) Repaint();
}

// A left press while another is under way means that release never reached us (it went to
// another window, say): the earlier press ends as if released away from its control.
void TForm::endLostPress() {
  if (barPressed_ != nullptr) {
    barPressed_ = nullptr;
    partPressed_ = TControlScrollBar::None;
    paintScrollBars();
  }
  if (capture_ != nullptr) capture_->MouseUp(mbLeft, -1, -1);
  capture_ = nullptr;
}

void TForm::mouseDown(const Event& event) {
  if (event.button == mbLeft) endLostPress();
  if (handleScrollBarPress(event)) return;
  // The square between the bars, and whatever lies beyond the window while the pointer is
  // grabbed, is on no control.
  if (!ClientRect().Contains(event.x, event.y)) return;
  const int x = event.x + HorzScrollBar.Position();
  const int y = event.y + VertScrollBar.Position();
  TControl* target = ControlAt(x, y);
  if (event.button == mbLeft) {
    capture_ = target;
    captureMouse(true);
  }
  if (target != nullptr) target->MouseDown(event.button, x - target->Left, y - target->Top, event.doubleClick);
}

void TForm::mouseMove(const Event& event) {
  if (barPressed_ != nullptr) {
    handleScrollBarDrag(event);
    return;
  }
  if (capture_ == nullptr) return;
  capture_->MouseMove(event.x + HorzScrollBar.Position() - capture_->Left,
                      event.y + VertScrollBar.Position() - capture_->Top);
}

void TForm::mouseUp(const Event& event) {
  if (barPressed_ != nullptr) {
    if (event.button != mbLeft) return;
    barPressed_ = nullptr;
    partPressed_ = TControlScrollBar::None;
    captureMouse(false);
    paintScrollBars();
    return;
  }
  const int x = event.x + HorzScrollBar.Position();
  const int y = event.y + VertScrollBar.Position();
  TControl* target = event.button == mbLeft                    ? capture_
                     : ClientRect().Contains(event.x, event.y) ? ControlAt(x, y)
                                                               : nullptr;
  if (event.button == mbLeft) {
    capture_ = nullptr;
    captureMouse(false);
  }
  if (target != nullptr) target->MouseUp(event.button, x - target->Left, y - target->Top);
}
