/*
 * Keeps a scroll position within 0..MaxPosition and converts it to and from the thumb's place on
 * the track. Update supplies the range, page and bounds that the geometry is worked out from;
 * MouseDown records the pressed part, which MouseMove, MouseUp and Paint go by. Arrow and track
 * presses go through step, drags through positionForThumbStart, and both end in SetPosition, whose
 * clamping lets them ask for values out of range.
 */
#include "platform/controls/ScrollBar.h"

#include <algorithm>
#include <array>

#include "platform/controls/ControlFaces.h"

void TControlScrollBar::Update(bool visible, int range, int page, const TRect& bounds) {
  visible_ = visible;
  range_ = range;
  page_ = page;
  bounds_ = visible ? bounds : TRect{};
  if (!visible_) position_ = 0;
  // Clamped last, since MaxPosition reads the new range and page: content that shrank pulls the
  // position back.
  position_ = std::clamp(position_, 0, MaxPosition());
}

bool TControlScrollBar::SetPosition(int position) {
  const int clamped = std::clamp(position, 0, MaxPosition());
  if (clamped == position_) return false;
  position_ = clamped;
  return true;
}

bool TControlScrollBar::step(Part part) {
  // A page step keeps one Increment of the old view in sight: a page of 200 moves 192, a page of
  // 10 still moves 8.
  const int pageStep = std::max(Increment, page_ - Increment);
  switch (part) {
    case LineBack: return ScrollBy(-Increment);
    case LineForward: return ScrollBy(Increment);
    case PageBack: return ScrollBy(-pageStep);
    case PageForward: return ScrollBy(pageStep);
    default: return false;
  }
}

int TControlScrollBar::thumbLength() const {
  const int track = trackLength();
  if (range_ <= 0) return track;
  // With a track of 100 and a page of 200, a range of 400 gives 50, and 4000 gives 5, raised to 8.
  // The inner min keeps the lower bound from exceeding a track shorter than 8.
  return std::clamp(track * page_ / range_, std::min(8, track), track);
}

int TControlScrollBar::thumbStart() const {
  const int room = trackLength() - thumbLength();
  const int max = MaxPosition();
  return Size + (max > 0 ? room * position_ / max : 0);
}

int TControlScrollBar::positionForThumbStart(int start) const {
  const int room = trackLength() - thumbLength();
  if (room <= 0) return 0;
  // The inverse of thumbStart, with half of room added to round to the nearest: for room 50 and
  // maximum 200, a start of 42 gives (25 * 200 + 25) / 50 = 100.
  return ((start - Size) * MaxPosition() + room / 2) / room;
}

TControlScrollBar::Part TControlScrollBar::partAt(int at) const {
  if (at < 0 || at >= length()) return None;
  if (at < Size) return LineBack;
  if (at >= length() - Size) return LineForward;
  const int thumb = thumbStart();
  if (at < thumb) return PageBack;
  if (at < thumb + thumbLength()) return Thumb;
  return PageForward;
}

TRect TControlScrollBar::span(int start, int size) const {
  if (horizontal_) return {bounds_.Left + start, bounds_.Top, bounds_.Left + start + size, bounds_.Bottom};
  return {bounds_.Left, bounds_.Top + start, bounds_.Right, bounds_.Top + start + size};
}

std::optional<TControlScrollBar::Change> TControlScrollBar::MouseDown(TMouseButton button, int x, int y) {
  if (!visible_ || !bounds_.Contains(x, y)) return std::nullopt;
  if (button != mbLeft) return Change::Nothing;
  pressed_ = partAt(along(x, y));
  // Taken before step can move the thumb; subtracted in MouseMove, it keeps the thumb from jumping
  // to the pointer.
  thumbGrip_ = along(x, y) - thumbStart();
  return step(pressed_) ? Change::Scrolled : Change::Bar;
}

TControlScrollBar::Change TControlScrollBar::MouseMove(int x, int y) {
  const bool moved = pressed_ == Thumb && SetPosition(positionForThumbStart(along(x, y) - thumbGrip_));
  return moved ? Change::Scrolled : Change::Nothing;
}

TControlScrollBar::Change TControlScrollBar::MouseUp() {
  if (pressed_ == None) return Change::Nothing;
  pressed_ = None;
  return Change::Bar;
}

namespace {

// A small solid triangle in the middle of r, pointing back (up or left) or forward.
void drawArrow(Painter& p, const TRect& r, bool horizontal, bool forward) {
  const int cx = r.Left + r.Width() / 2;
  const int cy = r.Top + r.Height() / 2;
  const int tip = forward ? 2 : -2;
  std::array<TPoint, 3> corners;
  if (horizontal)
    corners = {TPoint{cx + tip, cy}, {cx - tip, cy - 4}, {cx - tip, cy + 4}};
  else
    corners = {TPoint{cx, cy + tip}, {cx - 4, cy - tip}, {cx + 4, cy - tip}};
  p.polygon(corners, clBlack);
}

}  // namespace

void TControlScrollBar::Paint(Painter& p) const {
  if (!visible_) return;
  p.fillRect(bounds_, clScrollBar);
  const TRect back = span(0, Size);
  const TRect forward = span(length() - Size, Size);
  DrawFace(p, back, pressed_ == LineBack);
  drawArrow(p, back, horizontal_, false);
  DrawFace(p, forward, pressed_ == LineForward);
  drawArrow(p, forward, horizontal_, true);
  if (MaxPosition() > 0 && trackLength() > 0) DrawFace(p, span(thumbStart(), thumbLength()), false);
}
