#pragma once

#include <cairo.h>

#include "platform/Geometry.h"

// One of a form's two automatic scroll bars: how far the client area is scrolled along one
// axis, and the bar's parts along its length (arrows at both ends, the thumb in between).
class TControlScrollBar {
 public:
  enum Part { None, LineBack, PageBack, Thumb, PageForward, LineForward };
  static constexpr int Size = 17;
  static constexpr int Increment = 8;

  explicit TControlScrollBar(bool horizontal) : horizontal_(horizontal) {}

  bool Horizontal() const { return horizontal_; }
  bool Visible() const { return visible_; }
  int Position() const { return position_; }
  int MaxPosition() const { return range_ > page_ ? range_ - page_ : 0; }

  // range: the extent of the content; page: how much of it the client area shows.
  void Update(bool visible, int range, int page);
  // Clamped to 0..MaxPosition; true when the position changed.
  bool SetPosition(int position);
  bool ScrollBy(int delta) { return SetPosition(position_ + delta); }
  // Moves by one step of the given part; true when the position changed.
  bool Step(Part part);

  // Along a bar of the given length (arrows included).
  Part HitTest(int along, int length) const;
  int ThumbStart(int length) const;
  int ThumbLength(int length) const;
  int PositionForThumbStart(int start, int length) const;

  void Paint(cairo_t* cr, const TRect& bar, Part pressed) const;

 private:
  int trackLength(int length) const { return length > 2 * Size ? length - 2 * Size : 0; }

  bool horizontal_;
  bool visible_ = false;
  int range_ = 0;
  int page_ = 0;
  int position_ = 0;
};
