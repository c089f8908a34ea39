#include "platform/controls/Form.h"

#include <algorithm>

#include "platform/controls/ControlFaces.h"

TForm::TForm(TFormOwner* owner) : TControl(nullptr), formOwner_(owner) {
  if (formOwner_ != nullptr) formOwner_->FormAdded(*this);
}

TForm::~TForm() {
  // The owner keeps a plain pointer for delivering events, so it has to drop it before the form is
  // gone.
  if (formOwner_ != nullptr) formOwner_->FormRemoved(*this);
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (window_) window_->setTitle(caption_);
}

void TForm::SetActiveControl(TControl* control) {
  if (control == activeControl_ || (control != nullptr && !control->CanFocus())) return;
  TControl* previous = activeControl_;
  if (previous != nullptr) previous->FocusLeft();
  activeControl_ = control;
  // A control pressed by the pointer is where the user sees it, and a window opens at its top
  // left: only a focus that the keys or the program move scrolls the view.
  if (control != nullptr && !viewStays_ && scrollIntoView(*control)) {
    Repaint();
  } else {
    if (previous != nullptr) RepaintControl(*previous);
    if (control != nullptr) RepaintControl(*control);
  }
  OnActiveControlChange(this);
}

void TForm::ShowArea(const TRect& content) {
  if (scrollIntoView(content)) Repaint();
}

bool TForm::scrollIntoView(const TControl& control) {
  const int reach = control.PaintReach();
  return scrollIntoView({control.Left - reach, control.Top - reach, control.Left + control.Width + reach,
                         control.Top + control.Height + reach});
}

bool TForm::scrollIntoView(const TRect& content) {
  if (!window_) return false;
  const bool scrolled = scrollWithin(content);
  // And where the screen shows only a part of the window, that part.
  const TPoint from = WindowPoint({content.Left, content.Top});
  const TPoint to = WindowPoint({content.Right, content.Bottom});
  window_->reveal({from.X, from.Y, to.X, to.Y});
  return scrolled;
}

bool TForm::scrollWithin(const TRect& content) {
  const TPoint from = WindowPoint({content.Left, content.Top});
  const TPoint to = WindowPoint({content.Right, content.Bottom});
  const TRect client = ClientRect();
  // The far edge first, then the near one, which wins where the control is larger than the view.
  const auto shift = [](int start, int end, int first, int last) {
    int by = end > last ? end - last : 0;
    if (start - by < first) by = start - first;
    return by;
  };
  const bool horizontal = HorzScrollBar.ScrollBy(shift(from.X, to.X, client.Left, client.Right));
  const bool vertical = VertScrollBar.ScrollBy(shift(from.Y, to.Y, client.Top, client.Bottom));
  return horizontal || vertical;
}

void TForm::FocusFirstControl() {
  TControl* first = nullptr;
  for (const auto& c : controls_)
    if (c->CanFocus() && (first == nullptr || c->TabOrder < first->TabOrder)) first = c.get();
  viewStays_ = true;
  SetActiveControl(first);
  viewStays_ = false;
}

std::vector<int> TForm::tabOrders() const {
  std::vector<int> orders;
  // Each order is listed once; a duplicate would make focusNext() list its controls twice.
  for (const auto& c : controls_)
    if (c->CanFocus() && std::find(orders.begin(), orders.end(), c->TabOrder) == orders.end())
      orders.push_back(c->TabOrder);
  std::sort(orders.begin(), orders.end());
  return orders;
}

void TForm::focusNext(bool backwards) {
  // By tab order, and among equal ones in the order of creation.
  std::vector<TControl*> order;
  for (int tab : tabOrders())
    for (const auto& c : controls_)
      if (c->CanFocus() && c->TabOrder == tab) order.push_back(c.get());
  if (order.empty()) return;
  if (backwards) std::reverse(order.begin(), order.end());
  // With A, B, C and C active, forwards goes round to A. Backwards the list is C, B, A, so from A
  // it goes to C. An active control that is missing from the list, or none, leads to the front.
  auto it = std::find(order.begin(), order.end(), activeControl_);
  const bool atTheEnd = it != order.end() && it + 1 == order.end();
  // In a page the focus goes on to what follows the window; on a desktop it goes round.
  if (atTheEnd && window_ && window_->passesFocusOn()) {
    SetActiveControl(nullptr);
    window_->passFocusOn();
    return;
  }
  SetActiveControl(it == order.end() || atTheEnd ? order.front() : *(it + 1));
}

void TForm::DoCreate() { OnCreate(this); }

NativeWindow* TForm::window() {
  if (!window_) {
    Backend& backend = formOwner_->WindowSystem();
    const TPoint content = ContentExtent();
    const TPoint outer{content.X + 2 * FrameWidth, content.Y + 2 * FrameWidth + CaptionHeight};
    // A popup takes its parent's current scale; any other form gets one chosen against the work
    // area, from its content plus frame and caption.
    startScale_ = PopupParent != nullptr ? PopupParent->Scale()
                                         : ScaleThatFits(formOwner_->StartScale(), outer, backend.workArea());
    const WindowOptions options{.title = caption_,
                                .left = Left,
                                .top = Top,
                                .clientWidth = Width - 2 * FrameWidth,
                                .clientHeight = Height - 2 * FrameWidth - CaptionHeight,
                                .icon = &formOwner_->WindowIcon(),
                                .scale = startScale_,
                                .owner = PopupParent != nullptr ? PopupParent->window_.get() : nullptr};
    window_ = backend.createWindow(options);
    updateScrollBars();
  }
  return window_.get();
}

void TForm::Show() {
  window()->show(WindowState);
  showing_ = true;
  OnResize(this);
  if (Fitting()) fitToWindow();
  updateScrollBars();
}

void TForm::Close() {
  if (window_) window_->hide();
  showing_ = false;
  // The window is only hidden and the form stays alive, so Show() can bring it back. The owner
  // hears last, when the form no longer counts as showing.
  if (formOwner_ != nullptr) formOwner_->FormClosed(*this);
}

int TForm::ClientWidth() const {
  // Before there is a window, the size is worked out from the outer Width as window() will request
  // it.
  const int outer = window_ ? window_->clientWidth() : Width - 2 * FrameWidth;
  return outer - (VertScrollBar.Visible() ? TControlScrollBar::Size : 0);
}

int TForm::ClientHeight() const {
  const int outer = window_ ? window_->clientHeight() : Height - 2 * FrameWidth - CaptionHeight;
  return outer - (HorzScrollBar.Visible() ? TControlScrollBar::Size : 0);
}

TPoint TForm::ContentPoint(TPoint window) const {
  // Scrolled by 30, window x 10 is content x 40; with a centring margin of 20 and no scrolling, it
  // is content x -10. WindowPoint() is the exact inverse and must change with it.
  return {window.X + HorzScrollBar.Position() - centre_.X, window.Y + VertScrollBar.Position() - centre_.Y};
}

TPoint TForm::WindowPoint(TPoint content) const {
  return {content.X - HorzScrollBar.Position() + centre_.X, content.Y - VertScrollBar.Position() + centre_.Y};
}

bool TForm::ShowsContentPoint(TPoint content) const {
  const TPoint at = WindowPoint(content);
  return ClientRect().Contains(at.X, at.Y);
}

double TForm::Scale() const { return window_ ? window_->scale() : startScale_; }

void TForm::SetScale(double scale) {
  // Limited before the comparison, so asking for more at the largest scale changes nothing.
  scale = std::clamp(scale, ScaleRequest::Smallest, ScaleRequest::Largest);
  if (scale == Scale()) return;
  window()->setScale(scale);
  if (Fitting()) fitToWindow();
  updateScrollBars();
  Repaint();
}

void TForm::TogglePresentation() {
  NativeWindow* w = window();
  if (!presenting_) {
    presenting_ = true;
    scaleBeforePresenting_ = Scale();
    w->setFullScreen(true);
    // A window that covers the screen already, by the window manager's doing, changes no size
    // and brings no Resized: it presents now, and its coming back from full screen ends it.
    presentedFullScreen_ = w->fullScreen();
    if (presentedFullScreen_) {
      fitToWindow();
      updateScrollBars();
      Repaint();
    }
    return;
  }
  // The scale first, while the window still covers the screen and keeps its size.
  endPresentation();
  w->setFullScreen(false);
}

void TForm::endPresentation() {
  presenting_ = false;
  // The margins belonged to the full screen; without this reset a form that does not fit its
  // window would stay shifted. One that does gets new margins below.
  centre_ = {};
  window_->setScale(scaleBeforePresenting_);
  if (FitsWindow) fitToWindow();
}

void TForm::followFullScreen() {
  if (window_->fullScreen())
    presentedFullScreen_ = true;
  else if (presentedFullScreen_)
    endPresentation();
}

void TForm::fitToWindow() {
  const TPoint extent = ContentExtent();
  if (extent.X <= 0 || extent.Y <= 0) return;
  TPoint room = window_->deviceClientSize();
  if (presenting_) {
    // A projector's overscan may crop the screen's edges: presenting keeps to its title-safe
    // area, the screen less a twentieth on each side.
    room.X -= 2 * static_cast<int>(room.X * kPresentingMargin);
    room.Y -= 2 * static_cast<int>(room.Y * kPresentingMargin);
  }
  const double fits = FittingScale(extent, room);
  if (fits != window_->scale()) window_->setScale(fits);
  centre_ = {std::max(0, (window_->clientWidth() - extent.X) / 2),
             std::max(0, (window_->clientHeight() - extent.Y) / 2)};
}

TPoint TForm::ContentExtent() const {
  TPoint extent;
  // Measured from the origin to the furthest right and bottom edges, so space before the first
  // control counts too.
  for (const auto& c : controls_) {
    if (!c->Visible) continue;
    extent.X = std::max(extent.X, c->Left + c->Width);
    extent.Y = std::max(extent.Y, c->Top + c->Height);
  }
  return extent;
}

void TForm::updateScrollBars() {
  if (!window_) return;
  const int w = window_->clientWidth();
  const int h = window_->clientHeight();
  const TPoint extent = ContentExtent();
  // One bar takes room from the other direction and may make the other one necessary. A form
  // that fits its window needs none.
  bool horz = !Fitting() && w < extent.X;
  bool vert = !Fitting() && h < extent.Y;
  if (horz && !vert) vert = h - TControlScrollBar::Size < extent.Y;
  if (vert && !horz) horz = w - TControlScrollBar::Size < extent.X;
  const int clientW = w - (vert ? TControlScrollBar::Size : 0);
  const int clientH = h - (horz ? TControlScrollBar::Size : 0);
  HorzScrollBar.Update(horz, extent.X, clientW, {0, h - TControlScrollBar::Size, clientW, h});
  VertScrollBar.Update(vert, extent.Y, clientH, {w - TControlScrollBar::Size, 0, w, clientH});
  window_->setPictureArea(pictureArea(), Color);
}

TRect TForm::pictureArea() const {
  const TRect client{0, 0, window_->clientWidth(), window_->clientHeight()};
  // The content fills the client area in the direction of a scroll bar, which stands at its far
  // edge.
  if (HorzScrollBar.Visible() || VertScrollBar.Visible()) return client;
  // A focus ring may reach a little beyond the control at the content's edge.
  const int reach = FocusRingReach(Scale());
  const TPoint from = WindowPoint({0, 0}), to = WindowPoint(ContentExtent());
  return Intersect({from.X - reach, from.Y - reach, to.X + reach, to.Y + reach}, client);
}

TControl* TForm::ControlAt(TPoint content) const {
  // Hidden and disabled controls are passed over, so the point can reach one beneath them. Within
  // each group the search runs from the last control to the first.
  auto hit = [content](const TControl& c) {
    return c.Visible && c.Enabled && c.BoundsRect().Contains(content.X, content.Y);
  };
  // Controls with a window of their own lie above all the others.
  for (bool windowed : {true, false})
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
      if ((*it)->IsWindowed() == windowed && hit(**it)) return it->get();
  return nullptr;
}
