#include "platform/Form.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Painting.h"

TForm::TForm(TApplication* owner) : TControl(nullptr), application_(owner) {
  if (application_ != nullptr) application_->RegisterForm(this);
}

TForm::~TForm() {
  if (application_ != nullptr) application_->UnregisterForm(this);
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (window_) window_->setTitle(caption_);
}

void TForm::SetActiveControl(TControl* control) {
  if (control == activeControl_ || (control != nullptr && !control->CanFocus())) return;
  TControl* previous = activeControl_;
  activeControl_ = control;
  if (previous != nullptr) RepaintControl(*previous);
  if (control != nullptr) RepaintControl(*control);
}

void TForm::FocusFirstControl() {
  TControl* first = nullptr;
  for (const auto& c : controls_)
    if (c->CanFocus() && (first == nullptr || c->TabOrder < first->TabOrder)) first = c.get();
  SetActiveControl(first);
}

void TForm::focusNext() {
  std::vector<TControl*> order;
  for (const auto& c : controls_)
    if (c->CanFocus()) order.push_back(c.get());
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
  auto it = std::find(order.begin(), order.end(), activeControl_);
  SetActiveControl(it == order.end() || it + 1 == order.end() ? order.front() : *(it + 1));
}

void TForm::DoCreate() { OnCreate(this); }

NativeWindow* TForm::handleNeeded() {
  if (!window_) {
    WindowOptions options{caption_,
                          Left,
                          Top,
                          Width - 2 * FrameWidth,
                          Height - 2 * FrameWidth - CaptionHeight,
                          application_ != nullptr ? &application_->Icon : nullptr};
    window_ = application_->GetBackend().createWindow(options);
    UpdateScrollBars();
  }
  return window_.get();
}

void TForm::Show() {
  handleNeeded()->show(WindowState);
  showing_ = true;
  UpdateScrollBars();
}

void TForm::Close() {
  if (window_) window_->hide();
  showing_ = false;
  if (application_ != nullptr && application_->MainForm() == this) application_->Terminate();
}

int TForm::ClientWidth() const {
  const int outer = window_ ? window_->clientWidth() : Width - 2 * FrameWidth;
  return outer - (VertScrollBar.Visible() ? TControlScrollBar::Size : 0);
}

int TForm::ClientHeight() const {
  const int outer = window_ ? window_->clientHeight() : Height - 2 * FrameWidth - CaptionHeight;
  return outer - (HorzScrollBar.Visible() ? TControlScrollBar::Size : 0);
}

TPoint TForm::ContentExtent() const {
  TPoint extent;
  for (const auto& c : controls_) {
    if (!c->Visible) continue;
    extent.X = std::max(extent.X, c->Left + c->Width);
    extent.Y = std::max(extent.Y, c->Top + c->Height);
  }
  return extent;
}

void TForm::UpdateScrollBars() {
  if (!window_) return;
  const int w = window_->clientWidth();
  const int h = window_->clientHeight();
  const TPoint extent = ContentExtent();
  // One bar takes room from the other direction and may make the other one necessary.
  bool horz = w < extent.X;
  bool vert = h < extent.Y;
  if (horz && !vert) vert = h - TControlScrollBar::Size < extent.Y;
  if (vert && !horz) horz = w - TControlScrollBar::Size < extent.X;
  const int clientW = w - (vert ? TControlScrollBar::Size : 0);
  const int clientH = h - (horz ? TControlScrollBar::Size : 0);
  HorzScrollBar.Update(horz, extent.X, clientW);
  VertScrollBar.Update(vert, extent.Y, clientH);
}

TRect TForm::horzBarRect() const {
  if (!HorzScrollBar.Visible()) return {};
  const int h = window_->clientHeight();
  return {0, h - TControlScrollBar::Size, ClientWidth(), h};
}

TRect TForm::vertBarRect() const {
  if (!VertScrollBar.Visible()) return {};
  const int w = window_->clientWidth();
  return {w - TControlScrollBar::Size, 0, w, ClientHeight()};
}

TControl* TForm::ControlAt(int x, int y) const {
  auto hit = [x, y](const TControl& c) { return c.Visible && c.Enabled && c.BoundsRect().Contains(x, y); };
  // Controls with a window of their own lie above all the others.
  for (bool windowed : {true, false})
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
      if ((*it)->IsWindowed() == windowed && hit(**it)) return it->get();
  return nullptr;
}

DrawTarget TForm::windowTarget(const TRect& clip) {
  NativeWindow* window = handleNeeded();
  cairo_surface_t* surface = window->surface();
  if (surface == nullptr) return {};
  dirty_ = true;
  return {surface, window->scale(), {0, 0}, clip};
}

DrawTarget TForm::TargetFor(const TControl& control) {
  const int x = control.Left - HorzScrollBar.Position();
  const int y = control.Top - VertScrollBar.Position();
  const TRect clientInLocal{-x, -y, ClientWidth() - x, ClientHeight() - y};
  DrawTarget target = windowTarget(Intersect({0, 0, control.Width, control.Height}, clientInLocal));
  target.origin = {x, y};
  return target;
}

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

void TForm::captureMouse(bool on) {
  if (window_) window_->captureMouse(on);
}

void TForm::PresentIfDirty() {
  if (!dirty_ || !showing_ || !window_) return;
  dirty_ = false;
  window_->present();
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
  }
}

void TForm::keyDown(const Event& event) {
  // Handled here too, for window managers that leave Alt+F4 to the program.
  if (event.alt && event.key == Key::F4) {
    Close();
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
  // The square between both bars belongs to neither.
  return event.x >= ClientWidth() || event.y >= ClientHeight();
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

void TForm::mouseDown(const Event& event) {
  if (handleScrollBarPress(event)) return;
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
  TControl* target = event.button == mbLeft ? capture_ : ControlAt(x, y);
  if (event.button == mbLeft) {
    capture_ = nullptr;
    captureMouse(false);
  }
  if (target != nullptr) target->MouseUp(event.button, x - target->Left, y - target->Top);
}
