/*
 * Keeps a form's native window, focus, client geometry and scroll bars, and works out where its
 * controls lie. The window is made on first need by handleNeeded; until then client sizes are
 * derived from the outer size less frame and caption. UpdateScrollBars sets the bars from the
 * extent of the visible controls, and client size, bar rectangles and drawing targets all follow
 * from the bars' state.
 */
#include "platform/Form.h"

#include <algorithm>

#include "platform/Application.h"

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

// Null clears the focus. The field changes before either control is repainted, because Focused()
// compares against it and both must already draw their new state.
void TForm::SetActiveControl(TControl* control) {
  if (control == activeControl_ || (control != nullptr && !control->CanFocus())) return;
  TControl* previous = activeControl_;
  activeControl_ = control;
  if (previous != nullptr) RepaintControl(*previous);
  if (control != nullptr) RepaintControl(*control);
}

void TForm::FocusFirstControl() {
  TControl* first = nullptr;
  // The strict comparison lets the earlier control win when two share a TabOrder, which agrees
  // with the stable sort in focusNext.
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
  // Wraps from the last control to the first, and also starts at the first when nothing in the
  // list is active.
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
    // Has to follow the assignment of window_, since UpdateScrollBars returns at once without a
    // window.
    UpdateScrollBars();
  }
  return window_.get();
}

void TForm::Show() {
  handleNeeded()->show(WindowState);
  showing_ = true;
  UpdateScrollBars();
}

// The window is only hidden and stays in window_, so a later Show brings the same one back.
// Closing the main form ends the application.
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
  // With bars 16 thick, a 200 x 100 window and an extent of 250 x 90, the width needs a bar; that
  // leaves 84 of height for 90, so the vertical bar appears too.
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

// Takes content coordinates, with the scroll positions already added. The list is walked backwards
// because Repaint paints later controls over earlier ones, so the topmost is hit first.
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

// The clip is relative to the control. Scrolled by 80, a control at 50 and 100 wide has x = -30;
// in a client area 60 wide its visible part runs from 30 to 90.
DrawTarget TForm::TargetFor(const TControl& control) {
  const int x = control.Left - HorzScrollBar.Position();
  const int y = control.Top - VertScrollBar.Position();
  const TRect clientInLocal{-x, -y, ClientWidth() - x, ClientHeight() - y};
  DrawTarget target = windowTarget(Intersect({0, 0, control.Width, control.Height}, clientInLocal));
  target.origin = {x, y};
  return target;
}
