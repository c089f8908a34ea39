// How a form puts itself on the screen: the client area, the controls and the scroll bars.
#include "platform/controls/Form.h"

namespace {

// Empties what is set for a while, however the while ends.
template <class T>
struct ResetOnExit {
  std::optional<T>& value;
  ~ResetOnExit() { value.reset(); }
};

}  // namespace

// While repaintClip_ is set, each viewport is cut down to it as well, so a control or an OnPaint
// handler drawing through its own painter stays inside the part being repainted. The result is
// null when the window has no painter, and dirty_ is then left as it was.
Painter* TForm::windowPainter(TPoint origin, const TRect& clip) {
  Painter* painter = window()->painter();
  if (painter == nullptr) return nullptr;
  painter->setViewport(origin, repaintClip_ ? Intersect(clip, *repaintClip_) : clip);
  dirty_ = true;
  return painter;
}

Painter* TForm::PainterFor(const TControl& control) { return painterWithin(control, control.BoundsRect()); }

Painter* TForm::painterWithin(const TControl& control, const TRect& rect) {
  // The control's origin and the rectangle, in the coordinates of whatever is drawn on.
  const TPoint origin = paintTarget_
                            ? TPoint{control.Left - paintTarget_->area.Left, control.Top - paintTarget_->area.Top}
                            : WindowPoint({control.Left, control.Top});
  // The rectangle keeps its offset from the control: with Left 50 and rect.Left 47, bounds begins
  // 3 left of the origin. The viewport's origin stays the control's corner, so what is drawn
  // outside the box has negative coordinates.
  const TRect bounds = MovedTo(rect, {origin.X + rect.Left - control.Left, origin.Y + rect.Top - control.Top});
  if (!paintTarget_) return windowPainter(origin, Intersect(bounds, ClientRect()));
  paintTarget_->painter->setViewport(origin, Intersect(bounds, MovedTo(paintTarget_->area, {})));
  return paintTarget_->painter;
}

void TForm::paintControl(TControl& control) {
  Painter* painter = PainterFor(control);
  if (painter != nullptr) control.Paint(*painter);
}

void TForm::RepaintControl(TControl& control) {
  if (!showing_ || !control.Visible) return;
  // A control that isn't windowed may share its pixels with the form's colour, OnPaint drawing and
  // neighbours, so the whole stack within its painted rectangle is redone. Windowed ones come last
  // in that stack and can be painted alone.
  if (control.IsWindowed())
    paintControl(control);
  else
    RepaintArea(control.PaintedRect());
}

void TForm::repaintFor(TControlScrollBar::Change change) {
  switch (change) {
    case TControlScrollBar::Change::Nothing: break;
    case TControlScrollBar::Change::Bar: RepaintScrollBars(); break;
    case TControlScrollBar::Change::Scrolled: Repaint(); break;
  }
}

void TForm::RepaintScrollBars() {
  if (!showing_) return;
  Painter* painter = windowPainter({0, 0}, {0, 0, window_->clientWidth(), window_->clientHeight()});
  if (painter == nullptr) return;
  HorzScrollBar.Paint(*painter);
  VertScrollBar.Paint(*painter);
  // The square between both bars belongs to neither.
  if (HorzScrollBar.Visible() && VertScrollBar.Visible())
    painter->fillRect({ClientWidth(), ClientHeight(), window_->clientWidth(), window_->clientHeight()}, clBtnFace);
}

void TForm::Repaint() {
  if (!showing_) return;
  RepaintScrollBars();
  paintClientArea(ClientRect());
}

void TForm::RepaintArea(const TRect& area) {
  if (!showing_) return;
  // An area scrolled wholly out of view gives an empty clip, and nothing is painted.
  const TRect clip = Intersect(MovedTo(area, WindowPoint({area.Left, area.Top})), ClientRect());
  if (!clip.IsEmpty()) paintClientArea(clip);
}

void TForm::paintClientArea(const TRect& clip) {
  // Declared before the clip is set, so the early return below clears it too.
  const ResetOnExit<TRect> wholeWindowAfterwards{repaintClip_};
  repaintClip_ = clip;
  Painter* painter = windowPainter({0, 0}, clip);
  if (painter == nullptr) return;
  paintLayers(*painter, clip, MovedTo(clip, ContentPoint({clip.Left, clip.Top})));
}

void TForm::PaintTo(Painter& target, const TRect& area) {
  const ResetOnExit<PaintTarget> windowAfterwards{paintTarget_};
  // From here painterWithin hands out the target: for an area starting at 100,50, a control at
  // 120,60 gets the origin 20,10.
  paintTarget_ = PaintTarget{&target, area};
  const TRect whole = MovedTo(area, {});
  target.setViewport({0, 0}, whole);
  paintLayers(target, whole, area);
}

void TForm::paintLayers(Painter& painter, const TRect& clip, const TRect& content) {
  // The fill relies on the viewport the caller has just set; painterWithin moves it for each
  // control below.
  painter.fillRect(clip, Color);
  auto reaches = [&content](const TControl& c) { return c.Visible && !Intersect(c.BoundsRect(), content).IsEmpty(); };
  for (const auto& c : controls_)
    if (c->Visible && !c->IsWindowed() && !Intersect(c->PaintedRect(), content).IsEmpty())
      c->PaintBeneath(*painterWithin(*c, c->PaintedRect()));
  OnPaint(this);
  for (bool windowed : {false, true})
    for (const auto& c : controls_)
      if (reaches(*c) && c->IsWindowed() == windowed) c->Paint(*PainterFor(*c));
}

void TForm::PresentIfDirty() {
  // Drawing done while the form is hidden leaves dirty_ set, so it is presented once the form
  // shows.
  if (!dirty_ || !showing_ || !window_) return;
  dirty_ = false;
  window_->present();
}
