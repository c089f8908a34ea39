#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Input.h"
#include "platform/paint/Painter.h"

// One of a form's two automatic scroll bars: how far the client area is scrolled along one
// axis, the bar's place in the window, and the user's presses on its parts (arrows at both
// ends, the thumb in between, the track on either side of it). It changes only itself and says
// what its form must repaint.
class TControlScrollBar {
 public:
  enum Part { None, LineBack, PageBack, Thumb, PageForward, LineForward };
  // What a press, a drag or a release changed.
  enum class Change { Nothing, Bar, Scrolled };
  static constexpr int Size = 17;
  static constexpr int Increment = 8;

  explicit TControlScrollBar(bool horizontal) : horizontal_(horizontal) {}

  bool Visible() const { return visible_; }
  int Position() const { return position_; }
  int MaxPosition() const { return range_ > page_ ? range_ - page_ : 0; }

  // range: the extent of the content; page: how much of it the client area shows; bounds: the
  // bar's rectangle in window coordinates.
  void Update(bool visible, int range, int page, const TRect& bounds);
  // Clamped to 0..MaxPosition; true when the position changed.
  bool SetPosition(int position);
  bool ScrollBy(int delta) { return SetPosition(position_ + delta); }

  // Window coordinates. A press on the bar is the bar's, whichever the button; a left press
  // holds the pressed part until the release and a pressed thumb follows the pointer. A press
  // elsewhere is not the bar's: none.
  std::optional<Change> MouseDown(TMouseButton button, int x, int y);
  Change MouseMove(int x, int y);
  Change MouseUp();
  bool Pressed() const { return pressed_ != None; }

  void Paint(Painter& p) const;

 private:
  // The one difference between the two axes: which coordinate runs along the bar.
  int along(int x, int y) const { return horizontal_ ? x - bounds_.Left : y - bounds_.Top; }
  int length() const { return horizontal_ ? bounds_.Width() : bounds_.Height(); }
  TRect span(int start, int size) const;

  int trackLength() const { return length() > 2 * Size ? length() - 2 * Size : 0; }
  int thumbLength() const;
  int thumbStart() const;
  int positionForThumbStart(int start) const;
  Part partAt(int along) const;
  bool step(Part part);

  bool horizontal_;
  bool visible_ = false;
  int range_ = 0;
  int page_ = 0;
  int position_ = 0;
  TRect bounds_;
  Part pressed_ = None;
  // Where along the thumb the pointer took hold of it.
  int thumbGrip_ = 0;
};
