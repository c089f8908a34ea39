// How a form puts itself on the screen: the client area, the controls and the scroll bars.
#include "platform/Form.h"
#include "platform/Painting.h"

void TForm::paintControl(TControl& control) {
  const DrawTarget target = TargetFor(control);
  if (target.surface == nullptr || target.clip.IsEmpty()) return;
  DrawContext cr(target);
  control.Paint(cr);
}

void TForm::RepaintControl(TControl& control) {
  if (showing_ && control.Visible) paintControl(control);
}

void TForm::paintScrollBars() {
  const DrawTarget target = windowTarget({0, 0, window_->clientWidth(), window_->clientHeight()});
  if (target.surface == nullptr) return;
  DrawContext cr(target);
  auto pressedOn = [this](const TControlScrollBar& bar) {
    return barPressed_ == &bar ? partPressed_ : TControlScrollBar::None;
  };
  if (HorzScrollBar.Visible()) HorzScrollBar.Paint(cr, horzBarRect(), pressedOn(HorzScrollBar));
  if (VertScrollBar.Visible()) VertScrollBar.Paint(cr, vertBarRect(), pressedOn(VertScrollBar));
  if (HorzScrollBar.Visible() && VertScrollBar.Visible())
    FillRect(cr, {ClientWidth(), ClientHeight(), window_->clientWidth(), window_->clientHeight()}, clBtnFace);
}

void TForm::Repaint() {
  if (!showing_) return;
  {
    const DrawTarget target = windowTarget({0, 0, ClientWidth(), ClientHeight()});
    if (target.surface == nullptr) return;
    DrawContext cr(target);
    FillRect(cr, target.clip, Color);
  }
  paintScrollBars();
  OnPaint(this);
  for (bool windowed : {false, true})
    for (const auto& c : controls_)
      if (c->Visible && c->IsWindowed() == windowed) paintControl(*c);
}

void TForm::PresentIfDirty() {
  if (!dirty_ || !showing_ || !window_) return;
  dirty_ = false;
  window_->present();
}
