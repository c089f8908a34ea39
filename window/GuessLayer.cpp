/*
 * Turns clicks and keys into guesses and draws the marked guess and the keyboard's ring. The layer
 * keeps only the ring; the mark is asked from Marked at each painting, and a choice goes out
 * through OnMark. The functions must be set before input or painting reaches them.
 */
#include "window/GuessLayer.h"

#include <algorithm>

void TGuessLayer::SetMarking(bool marking) {
  Enabled = marking;
  if (!marking) ringed_.reset();
  Repaint();
}

// x and y count from the layer's corner, GuessAt takes points of the form; draw converts the other
// way.
void TGuessLayer::MouseUp(TMouseButton button, int x, int y) {
  TControl::MouseUp(button, x, y);
  if (button != mbLeft || !Enabled) return;
  if (const std::optional<Guess> guess = GuessAt({Left + x, Top + y})) OnMark(*guess);
}

void TGuessLayer::KeyDown(Key key) {
  if (key == Key::Escape) return OnCancel();
  if (key == Key::Enter) {
    if (ringed_) OnMark(*ringed_);
    return;
  }
  if (key != Key::Left && key != Key::Right) return;
  const std::vector<Guess> all = Places();
  // Without places there is no front, and the remainder below would divide by zero.
  if (all.empty()) return;
  const auto at = ringed_ ? std::find(all.begin(), all.end(), *ringed_) : all.end();
  const std::size_t here = at == all.end() ? all.size() - 1 : static_cast<std::size_t>(at - all.begin());
  // One step back is size - 1 steps forward, which keeps the unsigned index from going below zero:
  // of three places, Left from the first gives (0 + 2) % 3 = 2, the last.
  const std::size_t step = key == Key::Right ? 1 : all.size() - 1;
  ringed_ = at == all.end() && key == Key::Right ? all.front() : all[(here + step) % all.size()];
  Repaint();
}

void TGuessLayer::FocusLeft() {
  ringed_.reset();
  Repaint();
}

void TGuessLayer::draw(Painter& p, const Guess& guess, bool ring) const {
  const auto local = [this](TPoint q) { return TPoint{q.X - Left, q.Y - Top}; };
  const std::vector<std::vector<TPoint>> lines = Outline(guess);
  if (!ring) {
    for (const std::vector<TPoint>& line : lines)
      for (std::size_t i = 1; i < line.size(); ++i) p.line(local(line[i - 1]), local(line[i]), 5, clFocusRing);
    return;
  }
  // The keyboard's ring round all of it.
  TRect box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  // The box starts inside out, so the first point sets all four edges.
  for (const std::vector<TPoint>& line : lines)
    for (const TPoint q : line) {
      const TPoint l = local(q);
      box = {std::min(box.Left, l.X), std::min(box.Top, l.Y), std::max(box.Right, l.X), std::max(box.Bottom, l.Y)};
    }
  // An outline without points leaves the box inside out, and no ring is drawn.
  if (box.Left <= box.Right) DrawFocusRing(p, {box.Left - 8, box.Top - 8, box.Right + 8, box.Bottom + 8});
}

void TGuessLayer::Paint(Painter& p) {
  if (const std::optional<Guess> marked = Marked()) draw(p, *marked, false);
  if (ringed_ && Focused()) draw(p, *ringed_, true);
}
