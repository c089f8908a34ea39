#include "circuit/board/WireRoute.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <queue>

#include "circuit/ClearView.h"
#include "circuit/board/FuseSymbol.h"

namespace {

// The ways run on a grid of lines this far apart, and on the lines through the terminals and
// the ends of their stubs; a grid line that would run closer than kApart to one of those is left
// out, so that two wires never look like one.
constexpr int kPitch = 10, kApart = 6;
// A wire's first stretch, straight out of its terminal the way the symbol faces.
constexpr int kStub = 10;
// No foreign wire comes this near a terminal: it would look joined to it.
constexpr int kRing = 9;
// A corner costs as much as this much more wire; a crossing a little.
constexpr int kCornerCost = 30, kCrossingCost = 12;
// Where a wire may share another's way, each pixel shared costs as much as this many of its own.
constexpr int kSharedCost = 4;
// Inside the picture's paint box, in the window's client coordinates.
constexpr int kLeftmost = 4, kTopmost = 4, kRightmost = 550, kBottommost = 366;
// Labels keep this much room around them.
constexpr int kLabelRoom = 2;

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

TRect grown(const TRect& r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

enum Direction : int { kRight, kDown, kLeft, kUp, kNone };
constexpr TPoint kStep[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

Direction directionOf(TPoint unit) {
  for (int d = 0; d < 4; ++d)
    if (kStep[d].X == unit.X && kStep[d].Y == unit.Y) return static_cast<Direction>(d);
  return kNone;
}

Direction reverse(Direction d) { return static_cast<Direction>((d + 2) % 4); }
bool across(Direction d) { return d == kRight || d == kLeft; }

// The lines a way may run on, sorted: the fixed ones, and the grid's where they keep apart.
std::vector<int> linesOf(std::vector<int> fixed, int first, int last) {
  std::vector<int> lines;
  for (const int f : fixed)
    if (f >= first && f <= last) lines.push_back(f);
  for (int at = (first + kPitch - 1) / kPitch * kPitch; at <= last; at += kPitch)
    if (std::all_of(fixed.begin(), fixed.end(), [at](int f) { return std::abs(f - at) >= kApart; }))
      lines.push_back(at);
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// How strictly a wire keeps to the rules, strictest first: where no way is left, the next.
enum class Strictness { Alone, BesideItsTerminalsWires, OverAnyWire, OverTerminals };

// The board's grid with what stands on it, and the wires laid on it so far.
class Grid {
 public:
  explicit Grid(std::span<const Part> parts) : parts_(parts) {
    first_.assign(parts.size() + 1, 0);
    for (size_t p = 0; p < parts.size(); ++p) first_[p + 1] = first_[p] + TerminalCount(parts[p].kind);
    std::vector<int> fixedX, fixedY;
    forEachTerminal([&](Terminal t) {
      for (const TPoint q : {pointOf(t), stubEnd(t)}) {
        fixedX.push_back(q.X);
        fixedY.push_back(q.Y);
      }
    });
    xs_ = linesOf(fixedX, kLeftmost, kRightmost);
    ys_ = linesOf(fixedY, kTopmost, kBottommost);
    const size_t nodes = xs_.size() * ys_.size();
    nodeBlocked_.assign(nodes, false);
    edgeBlocked_.assign(nodes * 2, false);
    reservedFor_.assign(nodes, -1);
    inRing_.assign(nodes, false);
    edgeUsers_.assign(nodes * 2, {});
    nodeUsers_.assign(nodes, {});
    markObstacles();
  }

  // The corners of the wire's way, laid on the grid so that later wires keep off it.
  std::vector<TPoint> lay(int wire, Terminal from, Terminal to) {
    ends_.push_back({from, to});
    for (const Strictness strictness :
         {Strictness::Alone, Strictness::BesideItsTerminalsWires, Strictness::OverAnyWire, Strictness::OverTerminals}) {
      std::vector<int> way = search(wire, from, to, strictness);
      if (way.empty()) continue;
      occupy(wire, way);
      return corners(from, to, way);
    }
    // Both ends walled in: straight across with one corner.
    const TPoint a = pointOf(from), b = pointOf(to);
    if (a.X == b.X || a.Y == b.Y) return {};
    return {{b.X, a.Y}};
  }

 private:
  struct Use {
    int wire;
    // Whether it turns or ends at the node, or else runs straight through along or across.
    bool turns;
    bool along;
  };

  template <class F>
  void forEachTerminal(F f) const {
    for (int p = 0; p < static_cast<int>(parts_.size()); ++p)
      if (parts_[static_cast<size_t>(p)].kind != PartKind::Junction)
        for (int t = 0; t < TerminalCount(parts_[static_cast<size_t>(p)].kind); ++t) f(Terminal{p, t});
  }

  const Part& part(Terminal t) const { return parts_[static_cast<size_t>(t.part)]; }
  int idOf(Terminal t) const { return first_[static_cast<size_t>(t.part)] + t.index; }
  TPoint pointOf(Terminal t) const { return TerminalPoint(part(t), t.index); }
  Direction exitDirection(Terminal t) const { return directionOf(exitOf(part(t), t.index)); }
  TPoint stubEnd(Terminal t) const {
    const TPoint exit = exitOf(part(t), t.index), at = pointOf(t);
    return {at.X + kStub * exit.X, at.Y + kStub * exit.Y};
  }

  int columns() const { return static_cast<int>(xs_.size()); }
  int node(int i, int j) const { return j * columns() + i; }
  TPoint at(int n) const { return {xs_[static_cast<size_t>(n % columns())], ys_[static_cast<size_t>(n / columns())]}; }
  int nodeAt(TPoint p) const {
    const auto i = std::lower_bound(xs_.begin(), xs_.end(), p.X), j = std::lower_bound(ys_.begin(), ys_.end(), p.Y);
    if (i == xs_.end() || *i != p.X || j == ys_.end() || *j != p.Y) return -1;
    return node(static_cast<int>(i - xs_.begin()), static_cast<int>(j - ys_.begin()));
  }
  // The next node that way, or -1 at the grid's edge.
  int neighbour(int n, Direction d) const {
    const int i = n % columns() + kStep[d].X, j = n / columns() + kStep[d].Y;
    if (i < 0 || j < 0 || i >= columns() || j >= static_cast<int>(ys_.size())) return -1;
    return node(i, j);
  }
  // Each edge by the node at its left or upper end: 2n to the right, 2n + 1 downwards.
  int edge(int n, Direction d) const {
    switch (d) {
      case kRight: return 2 * n;
      case kDown: return 2 * n + 1;
      case kLeft: return 2 * neighbour(n, kLeft);
      default: return 2 * neighbour(n, kUp) + 1;
    }
  }

  void markObstacles() {
    std::vector<TRect> bodies, labels;
    for (const Part& p : parts_) {
      if (p.kind == PartKind::Junction) continue;
      bodies.push_back(bodyOf(p));
      for (const TRect& box : PartLabelBoxes(p)) labels.push_back(grown(box, kLabelRoom));
      if (p.kind == PartKind::Cell) labels.push_back(grown(FuseBox(p.at), kLabelRoom));
    }
    const int nodes = static_cast<int>(nodeBlocked_.size());
    for (int n = 0; n < nodes; ++n) {
      const TPoint q = at(n);
      const auto inside = [q](const TRect& r, bool edgeToo) {
        return edgeToo ? r.Left <= q.X && q.X <= r.Right && r.Top <= q.Y && q.Y <= r.Bottom
                       : r.Left < q.X && q.X < r.Right && r.Top < q.Y && q.Y < r.Bottom;
      };
      nodeBlocked_[static_cast<size_t>(n)] =
          std::any_of(bodies.begin(), bodies.end(), [&](const TRect& r) { return inside(r, false); }) ||
          std::any_of(labels.begin(), labels.end(), [&](const TRect& r) { return inside(r, true); });
      for (const Direction d : {kRight, kDown}) {
        const int m = neighbour(n, d);
        if (m < 0) continue;
        const TPoint r = at(m);
        edgeBlocked_[static_cast<size_t>(edge(n, d))] =
            std::any_of(bodies.begin(), bodies.end(), [&](const TRect& b) { return crosses(q, r, b); }) ||
            std::any_of(labels.begin(), labels.end(), [&](const TRect& b) { return crosses(q, r, b); });
      }
    }
    // Round each terminal its ring, which no way enters; at the end of its stub the place where
    // its own wires part, which no other wire takes.
    forEachTerminal([&](Terminal t) {
      const TPoint p = pointOf(t);
      for (int n = 0; n < nodes; ++n) {
        const TPoint q = at(n);
        if (std::abs(q.X - p.X) <= kRing && std::abs(q.Y - p.Y) <= kRing) inRing_[static_cast<size_t>(n)] = true;
      }
      const int end = nodeAt(stubEnd(t));
      if (end >= 0) reservedFor_[static_cast<size_t>(end)] = idOf(t);
    });
  }

  bool sharesATerminal(int wire, int other) const {
    const auto& [a, b] = ends_[static_cast<size_t>(wire)];
    const auto& [c, d] = ends_[static_cast<size_t>(other)];
    return a == c || a == d || b == c || b == d;
  }

  // Whether the uses of an edge or a node by other wires leave it to this one.
  bool mayIgnore(int wire, int other, Strictness strictness) const {
    if (strictness >= Strictness::OverAnyWire) return true;
    return strictness == Strictness::BesideItsTerminalsWires && sharesATerminal(wire, other);
  }

  // What running along the edge costs beyond its length, where other wires use it; none where
  // it may not be used.
  std::optional<int> alongCost(int wire, int e, int length, Strictness strictness) const {
    if (edgeBlocked_[static_cast<size_t>(e)]) return std::nullopt;
    const std::vector<int>& users = edgeUsers_[static_cast<size_t>(e)];
    if (!std::all_of(users.begin(), users.end(), [&](int other) { return mayIgnore(wire, other, strictness); }))
      return std::nullopt;
    // Shared only as far as it must be: it leaves the other's way where it can.
    return users.empty() ? 0 : kSharedCost * length;
  }

  // Whether the way may pass the node coming in one way and going out another; what the
  // crossings there cost.
  std::optional<int> passing(int wire, int n, Direction in, Direction out, Strictness strictness, int from,
                             int to) const {
    const int reserved = reservedFor_[static_cast<size_t>(n)];
    // Where its own terminal's wires part, a wire may turn as it likes.
    if (reserved >= 0 && (reserved == from || reserved == to)) return 0;
    int cost = 0;
    for (const Use& use : nodeUsers_[static_cast<size_t>(n)]) {
      if (mayIgnore(wire, use.wire, strictness)) continue;
      // Only straight across a wire that runs straight across: no corner, no end, no T.
      if (in != out || use.turns || use.along == across(in)) return std::nullopt;
      cost += kCrossingCost;
    }
    return cost;
  }

  bool nodeOpen(int n, int from, int to, Strictness strictness) const {
    if (nodeBlocked_[static_cast<size_t>(n)]) return false;
    const int reserved = reservedFor_[static_cast<size_t>(n)];
    if (reserved >= 0 && reserved != from && reserved != to) return false;
    return strictness == Strictness::OverTerminals || !inRing_[static_cast<size_t>(n)];
  }

  // The nodes of the cheapest way from the one stub's end to the other's; none where there is
  // none.
  std::vector<int> search(int wire, Terminal from, Terminal to, Strictness strictness) {
    const int start = nodeAt(stubEnd(from)), goal = nodeAt(stubEnd(to));
    if (start < 0 || goal < 0 || start == goal) return {};
    const int fromId = idOf(from), toId = idOf(to);
    const Direction leaving = exitDirection(from), entering = reverse(exitDirection(to));
    const size_t states = nodeBlocked_.size() * 4;
    std::vector<int> cost(states, std::numeric_limits<int>::max()), came(states, -1);
    // Cost and distance left above, the state below: one number to compare.
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open;
    const auto entry = [](int f, int s) { return static_cast<std::uint64_t>(f) << 32 | static_cast<std::uint32_t>(s); };
    const auto state = [](int n, Direction d) { return n * 4 + d; };
    // A* towards the goal: no way is shorter than the distance left.
    const TPoint target = at(goal);
    const auto remaining = [target](TPoint p) { return std::abs(p.X - target.X) + std::abs(p.Y - target.Y); };
    cost[static_cast<size_t>(state(start, leaving))] = 0;
    open.push(entry(remaining(at(start)), state(start, leaving)));
    int best = std::numeric_limits<int>::max(), bestState = -1;
    while (!open.empty()) {
      const int f = static_cast<int>(open.top() >> 32), s = static_cast<int>(open.top() & 0xFFFFFFFFu);
      open.pop();
      if (f >= best) break;
      const int c = cost[static_cast<size_t>(s)];
      if (f != c + remaining(at(s / 4))) continue;
      const int n = s / 4;
      const auto in = static_cast<Direction>(s % 4);
      if (n == goal) {
        const int total = c + (in == entering ? 0 : kCornerCost);
        if (total < best) {
          best = total;
          bestState = s;
        }
        continue;
      }
      for (int o = 0; o < 4; ++o) {
        const auto out = static_cast<Direction>(o);
        if (out == reverse(in)) continue;
        const int m = neighbour(n, out);
        if (m < 0 || !nodeOpen(m, fromId, toId, strictness)) continue;
        const TPoint p = at(n), q = at(m);
        const int length = std::abs(p.X - q.X) + std::abs(p.Y - q.Y);
        const std::optional<int> along = alongCost(wire, edge(n, out), length, strictness);
        if (!along) continue;
        const std::optional<int> crossing =
            n == start ? std::optional<int>(0) : passing(wire, n, in, out, strictness, fromId, toId);
        if (!crossing) continue;
        const int next = c + length + *along + (out == in ? 0 : kCornerCost) + *crossing;
        const int t = state(m, out);
        if (next < cost[static_cast<size_t>(t)]) {
          cost[static_cast<size_t>(t)] = next;
          came[static_cast<size_t>(t)] = s;
          open.push(entry(next + remaining(q), t));
        }
      }
    }
    std::vector<int> way;
    for (int s = bestState; s >= 0; s = came[static_cast<size_t>(s)]) way.push_back(s);
    std::reverse(way.begin(), way.end());
    return way;
  }

  // The wire's edges and nodes taken, so that later wires keep off them.
  void occupy(int wire, const std::vector<int>& way) {
    for (size_t i = 1; i < way.size(); ++i) {
      const int n = way[i - 1] / 4;
      const auto out = static_cast<Direction>(way[i] % 4);
      edgeUsers_[static_cast<size_t>(edge(n, out))].push_back(wire);
    }
    for (size_t i = 0; i < way.size(); ++i) {
      const auto in = static_cast<Direction>(way[i] % 4);
      const bool straight = i > 0 && i + 1 < way.size() && way[i + 1] % 4 == in;
      nodeUsers_[static_cast<size_t>(way[i] / 4)].push_back({wire, !straight, across(in)});
    }
  }

  std::vector<TPoint> corners(Terminal from, Terminal to, const std::vector<int>& way) const {
    std::vector<TPoint> points{pointOf(from)};
    for (const int s : way) points.push_back(at(s / 4));
    points.push_back(pointOf(to));
    std::vector<TPoint> kept;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
      const TPoint a = points[i - 1], b = points[i], c = points[i + 1];
      const bool straight = (a.X == b.X && b.X == c.X) || (a.Y == b.Y && b.Y == c.Y);
      if (!straight) kept.push_back(b);
    }
    return kept;
  }

  std::span<const Part> parts_;
  std::vector<int> first_, xs_, ys_;
  std::vector<bool> nodeBlocked_, edgeBlocked_, inRing_;
  std::vector<int> reservedFor_;
  std::vector<std::vector<int>> edgeUsers_;
  std::vector<std::vector<Use>> nodeUsers_;
  std::vector<std::pair<Terminal, Terminal>> ends_;
};

}  // namespace

std::vector<TPoint> WireCorners(std::span<const Part> parts, Terminal from, Terminal to) {
  return Grid(parts).lay(0, from, to);
}

RoutedWires::RoutedWires(std::span<const Part> parts, const std::vector<Wire>& wires) : parts_(parts) {
  Grid grid(parts);
  corners_.reserve(wires.size());
  for (size_t i = 0; i < wires.size(); ++i)
    corners_.push_back(grid.lay(static_cast<int>(i), wires[i].from, wires[i].to));
  for (size_t i = 0; i < wires.size(); ++i) wires_.push_back({wires[i].from, wires[i].to, corners_[i]});
}
