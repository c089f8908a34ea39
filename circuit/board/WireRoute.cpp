#include "circuit/board/WireRoute.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "circuit/ClearView.h"
#include "circuit/board/FuseSymbol.h"

namespace {

// The space a part's symbol takes: a switch its box; the lamp its circle; the cell its plates.
TRect bodyOf(const Part& part) {
  switch (part.kind) {
    case PartKind::Lamp:
      return {part.at.X - kLampRadius, part.at.Y - kLampRadius, part.at.X + kLampRadius, part.at.Y + kLampRadius};
    case PartKind::Cell: return {part.at.X - 40, part.at.Y - 5, part.at.X + 40, part.at.Y + 5};
    case PartKind::Junction: return {part.at.X, part.at.Y, part.at.X, part.at.Y};
    default: return {part.at.X, part.at.Y, part.at.X + kSwitchBoxSize, part.at.Y + kSwitchBoxSize};
  }
}

// The way a terminal's wire leaves its part, as a unit step.
TPoint exitOf(const Part& part, int index) {
  if (part.kind == PartKind::Lamp || part.kind == PartKind::Cell) return {0, index == 0 ? -1 : 1};
  if (part.kind == PartKind::Junction) return {0, 0};
  return {TerminalPoint(part, index).X - part.at.X < kSwitchBoxSize / 2 ? -1 : 1, 0};
}

// Whether the segment, at right angles, runs through the inside of the rectangle.
bool crosses(TPoint a, TPoint b, const TRect& r) {
  const int left = std::min(a.X, b.X), right = std::max(a.X, b.X);
  const int top = std::min(a.Y, b.Y), bottom = std::max(a.Y, b.Y);
  return left < r.Right && right > r.Left && top < r.Bottom && bottom > r.Top &&
         (left != right || (left > r.Left && left < r.Right)) && (top != bottom || (top > r.Top && top < r.Bottom));
}

// Whether the segment, at right angles, passes within a terminal's ring of the point.
bool touches(TPoint a, TPoint b, TPoint terminal) {
  constexpr int kRing = 9;
  return std::min(a.X, b.X) - kRing <= terminal.X && terminal.X <= std::max(a.X, b.X) + kRing &&
         std::min(a.Y, b.Y) - kRing <= terminal.Y && terminal.Y <= std::max(a.Y, b.Y) + kRing;
}

int length(const std::vector<TPoint>& way) {
  int total = 0;
  for (size_t i = 1; i < way.size(); ++i)
    total += std::abs(way[i].X - way[i - 1].X) + std::abs(way[i].Y - way[i - 1].Y);
  return total;
}

class Router {
 public:
  Router(std::span<const Part> parts, Terminal from, Terminal to) : parts_(parts), from_(from), to_(to) {
    a_ = TerminalPoint(part(from), from.index);
    b_ = TerminalPoint(part(to), to.index);
  }

  std::vector<TPoint> corners() const {
    std::vector<std::vector<TPoint>> ways{{a_, b_}, {a_, {b_.X, a_.Y}, b_}, {a_, {a_.X, b_.Y}, b_}};
    for (const int x : places(true)) ways.push_back({a_, {x, a_.Y}, {x, b_.Y}, b_});
    for (const int y : places(false)) ways.push_back({a_, {a_.X, y}, {b_.X, y}, b_});
    // The shortest that leaves and reaches its terminals as their parts face; else one that at
    // least runs through no part; else the way round the first corner.
    for (const bool facing : {true, false}) {
      const std::vector<TPoint>* best = nullptr;
      int shortest = std::numeric_limits<int>::max();
      for (const std::vector<TPoint>& way : ways) {
        if (!fits(way, facing)) continue;
        const int l = length(way);
        if (l < shortest) {
          shortest = l;
          best = &way;
        }
      }
      if (best != nullptr) return {best->begin() + 1, best->end() - 1};
    }
    return {ways[1][1]};
  }

 private:
  const Part& part(Terminal t) const { return parts_[static_cast<size_t>(t.part)]; }

  // Where a way's middle segment may run: beside every part and between the ends.
  std::vector<int> places(bool across) const {
    std::vector<int> at{across ? (a_.X + b_.X) / 2 : (a_.Y + b_.Y) / 2};
    for (const Part& p : parts_) {
      const TRect body = bodyOf(p);
      const int before = across ? body.Left - 10 : body.Top - 10, after = across ? body.Right + 10 : body.Bottom + 10;
      at.push_back(before);
      at.push_back(after);
    }
    for (const TPoint end : {a_, b_}) {
      const TPoint exit =
          end.X == a_.X && end.Y == a_.Y ? exitOf(part(from_), from_.index) : exitOf(part(to_), to_.index);
      at.push_back(across ? end.X + 20 * exit.X : end.Y + 20 * exit.Y);
    }
    return at;
  }

  // A way runs through no part, and where it must face, leaves and reaches each terminal as its
  // part faces.
  bool fits(const std::vector<TPoint>& way, bool facing) const {
    std::vector<TPoint> points;
    for (const TPoint p : way)
      if (points.empty() || p.X != points.back().X || p.Y != points.back().Y) points.push_back(p);
    if (points.size() < 2) return false;
    for (size_t i = 1; i < points.size(); ++i)
      if (points[i].X != points[i - 1].X && points[i].Y != points[i - 1].Y) return false;
    if (facing && !leaves(points[0], points[1], exitOf(part(from_), from_.index))) return false;
    if (facing && !leaves(points.back(), points[points.size() - 2], exitOf(part(to_), to_.index))) return false;
    // Over another terminal a wire would look joined to it.
    for (size_t i = 1; i < points.size(); ++i)
      for (size_t p = 0; p < parts_.size(); ++p)
        for (int t = 0; t < TerminalCount(parts_[p].kind); ++t) {
          const Terminal other{static_cast<int>(p), t};
          if (other == from_ || other == to_) continue;
          if (touches(points[i - 1], points[i], TerminalPoint(parts_[p], t))) return false;
        }
    const size_t last = points.size() - 1;
    for (size_t i = 1; i < points.size(); ++i)
      for (size_t p = 0; p < parts_.size(); ++p) {
        // Nor through a part's name, where it would strike the name out, nor through the fuse.
        if (crosses(points[i - 1], points[i], PartNameBox(parts_[p]))) return false;
        if (parts_[p].kind == PartKind::Cell && crosses(points[i - 1], points[i], FuseBox(parts_[p].at))) return false;
        // A terminal's own part only where the way leaves it or reaches it.
        if ((static_cast<int>(p) == from_.part && i == 1) || (static_cast<int>(p) == to_.part && i == last)) continue;
        if (crosses(points[i - 1], points[i], bodyOf(parts_[p]))) return false;
      }
    return true;
  }

  static bool leaves(TPoint end, TPoint next, TPoint exit) {
    const int dx = next.X - end.X, dy = next.Y - end.Y;
    return (exit.X != 0 && dy == 0 && dx * exit.X > 0) || (exit.Y != 0 && dx == 0 && dy * exit.Y > 0);
  }

  std::span<const Part> parts_;
  Terminal from_, to_;
  TPoint a_, b_;
};

}  // namespace

std::vector<TPoint> WireCorners(std::span<const Part> parts, Terminal from, Terminal to) {
  return Router(parts, from, to).corners();
}

RoutedWires::RoutedWires(std::span<const Part> parts, const std::vector<Wire>& wires) : parts_(parts) {
  corners_.reserve(wires.size());
  for (const Wire& w : wires) corners_.push_back(WireCorners(parts, w.from, w.to));
  for (size_t i = 0; i < wires.size(); ++i) wires_.push_back({wires[i].from, wires[i].to, corners_[i]});
}
