// How a form puts itself on the screen: the client area, the controls and the scroll bars.
#include "platform/Form.h"

Painter* TForm::windowPainter(TPoint origin, const TRect& clip) {
  Painter* painter = handleNeeded()->painter();
  if (painter == nullptr) return nullptr;
  painter->setViewport(origin, clip);
  dirty_ = true;
  return painter;
}

// Here the clip is in window coordinates, unlike in TargetFor: an unscrolled control at 10 and 50
// wide is clipped to 10 through 60, then to the client area.
Painter* TForm::PainterFor(const TControl& control) {
  const TPoint origin = WindowPoint({control.Left, control.Top});
  const TRect bounds{origin.X, origin.Y, origin.X + control.Width, origin.Y + control.Height};
  return windowPainter(origin, Intersect(bounds, ClientRect()));
}

void TForm::paintControl(TControl& control) {
  Painter* painter = PainterFor(control);
  if (painter != nullptr) control.Paint(*painter);
}

void TForm::RepaintControl(TControl& control) {
  if (showing_ && control.Visible) paintControl(control);
}

void TForm::RepaintScrollBars() {
  if (!showing_) return;
  // The viewport spans the whole window because the bars lie outside ClientRect.
  Painter* painter = windowPainter({0, 0}, {0, 0, window_->clientWidth(), window_->clientHeight()});
  if (painter == nullptr) return;
  HorzScrollBar.Paint(*painter);
  VertScrollBar.Paint(*painter);
  // The square between both bars belongs to neither.
  if (HorzScrollBar.Visible() && VertScrollBar.Visible())
    painter->fillRect({ClientWidth(), ClientHeight(), window_->clientWidth(), window_->clientHeight()}, clBtnFace);
}

// Paints from back to front: background, bars, the OnPaint handler, plain controls, then windowed
// ones. ControlAt searches the controls in the reverse order, so the two must change together.
void TForm::Repaint() {
  if (!showing_) return;
  Painter* painter = windowPainter({0, 0}, ClientRect());
  if (painter == nullptr) return;
  painter->fillRect(ClientRect(), Color);
  RepaintScrollBars();
  OnPaint(this);
  for (bool windowed : {false, true})
    for (const auto& c : controls_)
      if (c->Visible && c->IsWindowed() == windowed) paintControl(*c);
}

void TForm::PresentIfDirty() {
  // While the form is hidden the flag stays set, so what was drawn meanwhile is presented once it
  // shows.
  if (!dirty_ || !showing_ || !window_) return;
  dirty_ = false;
  window_->present();
}
