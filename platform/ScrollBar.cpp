/*
 * Keeps a scroll position within 0..MaxPosition and converts it to and from pixels along the bar.
 * Update() sets the range and page that the limits and the thumb depend on; Step() and ScrollBy()
 * move through SetPosition(), which clamps. HitTest() and Paint() use the same thumb geometry, so
 * a click meets the part that is drawn there.
 */
#include "platform/ScrollBar.h"

#include <algorithm>

#include "platform/Painting.h"

void TControlScrollBar::Update(bool visible, int range, int page) {
  visible_ = visible;
  range_ = range;
  page_ = page;
  if (!visible_) position_ = 0;
  // Content may have shrunk or the page grown: position 300 with range 500 and page 400 drops to
  // 100.
  position_ = std::clamp(position_, 0, MaxPosition());
}

bool TControlScrollBar::SetPosition(int position) {
  const int clamped = std::clamp(position, 0, MaxPosition());
  if (clamped == position_) return false;
  position_ = clamped;
  return true;
}

bool TControlScrollBar::Step(Part part) {
  // A page step leaves one Increment of the old view in sight: page 200 moves by 192. Small pages
  // still move by at least 8.
  const int pageStep = std::max(Increment, page_ - Increment);
  switch (part) {
    case LineBack: return ScrollBy(-Increment);
    case LineForward: return ScrollBy(Increment);
    case PageBack: return ScrollBy(-pageStep);
    case PageForward: return ScrollBy(pageStep);
    default: return false;
  }
}

int TControlScrollBar::ThumbLength(int length) const {
  const int track = trackLength(length);
  if (range_ <= 0) return track;
  // The thumb takes the share of the track that the page has of the range: length 234 leaves a
  // track of 200, and page 400 of range 1000 gives 80. It stays at least 8 long; the inner min
  // keeps the clamp's bounds in order on a shorter track.
  return std::clamp(track * page_ / range_, std::min(8, track), track);
}

int TControlScrollBar::ThumbStart(int length) const {
  const int room = trackLength(length) - ThumbLength(length);
  const int max = MaxPosition();
  // With that bar, room is 120 and MaxPosition 600, so position 300 starts the thumb at 17 + 60 =
  // 77.
  return Size + (max > 0 ? room * position_ / max : 0);
}

int TControlScrollBar::PositionForThumbStart(int start, int length) const {
  const int room = trackLength(length) - ThumbLength(length);
  if (room <= 0) return 0;
  // The inverse of ThumbStart(), where room / 2 rounds to the nearest position: start 77 gives
  // (36000 + 60) / 120 = 300. A start outside the track gives a value out of range, which
  // SetPosition() clamps.
  return ((start - Size) * MaxPosition() + room / 2) / room;
}

TControlScrollBar::Part TControlScrollBar::HitTest(int along, int length) const {
  if (along < 0 || along >= length) return None;
  // The arrows are tested first, so they win on a bar too short for a track.
  if (along < Size) return LineBack;
  if (along >= length - Size) return LineForward;
  const int thumb = ThumbStart(length);
  if (along < thumb) return PageBack;
  if (along < thumb + ThumbLength(length)) return Thumb;
  return PageForward;
}

namespace {

// A small solid triangle pointing back (up or left) or forward (down or right).
void drawArrow(cairo_t* cr, const TRect& r, bool horizontal, bool forward) {
  const double cx = r.Left + r.Width() / 2.0;
  const double cy = r.Top + r.Height() / 2.0;
  const double s = 3.5;
  // The sign mirrors the triangle about its centre.
  const double dir = forward ? 1 : -1;
  if (horizontal) {
    cairo_move_to(cr, cx + dir * s / 2, cy);
    cairo_line_to(cr, cx - dir * s / 2, cy - s);
    cairo_line_to(cr, cx - dir * s / 2, cy + s);
  } else {
    cairo_move_to(cr, cx, cy + dir * s / 2);
    cairo_line_to(cr, cx - s, cy - dir * s / 2);
    cairo_line_to(cr, cx + s, cy - dir * s / 2);
  }
  cairo_close_path(cr);
  SetSourceColor(cr, clBlack);
  cairo_fill(cr);
}

TRect span(const TRect& bar, bool horizontal, int start, int length) {
  if (horizontal) return {bar.Left + start, bar.Top, bar.Left + start + length, bar.Bottom};
  return {bar.Left, bar.Top + start, bar.Right, bar.Top + start + length};
}

}  // namespace

void TControlScrollBar::Paint(cairo_t* cr, const TRect& bar, Part pressed) const {
  const int length = horizontal_ ? bar.Width() : bar.Height();
  FillRect(cr, bar, clScrollBar);
  const TRect back = span(bar, horizontal_, 0, Size);
  const TRect forward = span(bar, horizontal_, length - Size, Size);
  DrawFace(cr, back, pressed == LineBack);
  drawArrow(cr, back, horizontal_, false);
  DrawFace(cr, forward, pressed == LineForward);
  drawArrow(cr, forward, horizontal_, true);
  // Without anything to scroll or a track to hold it, no thumb is drawn; a drawn one never looks
  // pressed.
  if (MaxPosition() > 0 && trackLength(length) > 0)
    DrawFace(cr, span(bar, horizontal_, ThumbStart(length), ThumbLength(length)), false);
}
