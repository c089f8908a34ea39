#include "window/WiringLayer.h"

#include <cstdlib>

namespace {

// How far a tap may wobble and stay a tap.
constexpr int kWobble = 4;

bool near(TPoint a, TPoint b) { return std::abs(a.X - b.X) <= kWobble && std::abs(a.Y - b.Y) <= kWobble; }

}  // namespace

void TWiringLayer::MouseDown(TMouseButton button, int x, int y, bool) {
  if (button != mbLeft) return;
  const TPoint at = inForm(x, y);
  const std::optional<Terminal> terminal = TerminalAt(at);
  if (marked_) {
    const Terminal first = *started_;
    end();
    // A press on nothing takes the mark back; on a terminal, its release decides.
    if (!terminal) return;
    tappedFirst_ = first;
  }
  if (!terminal) {
    const std::optional<std::size_t> wire = WireAt(at);
    if (wire != selected_) {
      selected_ = wire;
      Repaint();
    }
    if (!wire) pressedElsewhere_ = at;
    return;
  }
  started_ = terminal;
  end_ = at;
  dragged_ = false;
  Repaint();
}

void TWiringLayer::Choose(Terminal terminal) {
  if (started_ && marked_) {
    const Terminal from = *started_;
    end();
    if (!(terminal == from)) OnWire(from, terminal);
    return;
  }
  started_ = terminal;
  marked_ = true;
  end_ = PointOf(terminal);
  Repaint();
}

void TWiringLayer::MouseMove(int x, int y) {
  if (!started_ || marked_) return;
  end_ = inForm(x, y);
  dragged_ = dragged_ || !near(end_, PointOf(*started_));
  Repaint();
}

void TWiringLayer::MouseUp(TMouseButton button, int x, int y) {
  if (button != mbLeft) return;
  const TPoint at = inForm(x, y);
  if (pressedElsewhere_) {
    const bool click = near(*pressedElsewhere_, at);
    pressedElsewhere_.reset();
    if (click) OnClickElsewhere(at);
    return;
  }
  if (!started_ || marked_) return;
  const std::optional<Terminal> terminal = TerminalAt(at);
  const Terminal from = *started_;
  const std::optional<Terminal> first = tappedFirst_;
  if (terminal && *terminal == from && !dragged_) {
    // A second tap ends the wire from the first; a tap on the one marked takes the mark back.
    if (first) {
      end();
      if (!(*first == from)) OnWire(*first, from);
      return;
    }
    // A tap: the terminal stays marked for the second.
    marked_ = true;
    end_ = PointOf(from);
    Repaint();
    return;
  }
  // A drag draws its own wire where it ends on a terminal, and nothing where it ends on nothing.
  end();
  if (terminal && !(*terminal == from)) OnWire(from, *terminal);
}

void TWiringLayer::CancelMode() {
  TControl::CancelMode();
  pressedElsewhere_.reset();
  if (started_) end();
}

void TWiringLayer::KeyDown(Key key) {
  switch (key) {
    case Key::Left: return ring(-1);
    case Key::Right: return ring(1);
    case Key::Escape:
      if (started_) end();
      return;
    case Key::Enter:
      if (!ringed_) return ring(1);
      if (!started_) {
        started_ = ringed_;
        marked_ = true;
        end_ = PointOf(*ringed_);
        Repaint();
        return;
      }
      if (!(*ringed_ == *started_)) {
        const Terminal from = *started_, to = *ringed_;
        end();
        OnWire(from, to);
      }
      return;
    default: return;
  }
}

void TWiringLayer::ring(int step) {
  const std::vector<Terminal> all = Terminals();
  if (all.empty()) return;
  std::size_t at = 0;
  if (ringed_) {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == *ringed_) at = (i + all.size() + static_cast<std::size_t>(step)) % all.size();
  }
  ringed_ = all[at];
  // A wire begun follows the ring as the rubber band follows the mouse.
  if (started_) end_ = PointOf(*ringed_);
  Repaint();
}

bool TWiringLayer::TabWithin(bool backwards) {
  if (backwards) {
    if (!tabbed_) return false;
    tabbed_ = *tabbed_ == 0 ? std::nullopt : std::optional<std::size_t>(*tabbed_ - 1);
  } else {
    const std::size_t next = tabbed_ ? *tabbed_ + 1 : 0;
    if (next >= WireCount()) return false;
    tabbed_ = next;
  }
  selected_ = tabbed_;
  ringed_.reset();
  Repaint();
  return true;
}

void TWiringLayer::FocusLeft() {
  ringed_.reset();
  tabbed_.reset();
  Repaint();
}

void TWiringLayer::Forget() {
  selected_.reset();
  tabbed_.reset();
  pressedElsewhere_.reset();
  started_.reset();
  tappedFirst_.reset();
  marked_ = dragged_ = false;
}

void TWiringLayer::end() {
  started_.reset();
  tappedFirst_.reset();
  marked_ = dragged_ = false;
  Repaint();
}

void TWiringLayer::Paint(Painter& p) {
  const TPoint origin{Left, Top};
  const auto local = [&](TPoint q) { return TPoint{q.X - origin.X, q.Y - origin.Y}; };
  if (selected_) {
    const std::vector<TPoint> way = WayOf(*selected_);
    for (std::size_t i = 1; i < way.size(); ++i) p.line(local(way[i - 1]), local(way[i]), 6, clFocusRing);
  }
  for (const Terminal t : Unwired()) {
    const TPoint c = local(PointOf(t));
    p.ellipse({c.X - 4, c.Y - 4, c.X + 4, c.Y + 4}, 1, kUnwiredMark, kUnwiredMark);
  }
  if (ringed_ && Focused()) {
    const TPoint c = local(PointOf(*ringed_));
    DrawFocusRing(p, {c.X - 10, c.Y - 10, c.X + 10, c.Y + 10});
  }
  if (!started_) return;
  const TPoint from = PointOf(*started_);
  if (!near(end_, from)) p.line(local(from), local(end_), 2, clFocusRing);
  // The terminal a wire starts from, ringed as the focus is, a little closer.
  const TPoint c = local(from);
  DrawFocusRing(p, {c.X - 7, c.Y - 7, c.X + 7, c.Y + 7});
}
