/*
 * Holds what is particular to each kind of part: how many terminals it has, where they lie, and
 * which of them it joins inside for given lever positions. The solver, the continuity groups and
 * the drawing number terminals and links by these answers, so the counts, points and links must
 * agree on what each index means. A new kind needs a case in each switch statement here, as the
 * fallbacks give no terminals, a zero offset or no links.
 */
#include "circuit/netlist/Netlist.h"

#include <algorithm>

namespace {

// Each switch's terminals inside its 60 x 60 box, as the two-way circuit's switches place them.
constexpr TPoint kPivot{10, 30}, kUpper{50, 10}, kLower{50, 50}, kOnOffContact{50, 30};
constexpr TPoint kUpperLeft{10, 10}, kLowerLeft{10, 50};

TPoint offset(TPoint at, TPoint by) { return {at.X + by.X, at.Y + by.Y}; }
// Only the side changes: x 10 becomes 50 and y stays.
TPoint mirroredInBox(TPoint p) { return {kSwitchBoxSize - p.X, p.Y}; }

TPoint inBox(const Part& part, int index) {
  switch (part.kind) {
    case PartKind::OnOffSwitch: return index == 0 ? kPivot : kOnOffContact;
    case PartKind::ChangeoverSwitch: {
      const TPoint p = index == 0 ? kPivot : index == 1 ? kUpper : kLower;
      return part.mirrored ? mirroredInBox(p) : p;
    }
    case PartKind::IntermediateSwitch: {
      // Even indices are the upper terminals and those below 2 the left ones: index 3 takes the
      // lower left point {10, 50} and mirrors it to {50, 50}, lower right.
      const TPoint left = index % 2 == 0 ? kUpperLeft : kLowerLeft;
      return index < 2 ? left : mirroredInBox(left);
    }
    default: return {};
  }
}

}  // namespace

int TerminalCount(PartKind kind) {
  switch (kind) {
    case PartKind::Junction: return 1;
    case PartKind::Cell:
    case PartKind::Lamp:
    case PartKind::OnOffSwitch: return 2;
    case PartKind::ChangeoverSwitch: return 3;
    case PartKind::IntermediateSwitch: return 4;
  }
  return 0;
}

std::vector<Terminal> AllTerminals(const Netlist& netlist) {
  std::vector<Terminal> terminals;
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p)
    for (int t = 0; t < TerminalCount(netlist.parts[p].kind); ++t) terminals.push_back({p, t});
  return terminals;
}

bool IsSwitch(PartKind kind) {
  return kind == PartKind::OnOffSwitch || kind == PartKind::ChangeoverSwitch || kind == PartKind::IntermediateSwitch;
}

TPoint TerminalPoint(const Part& part, int index) {
  switch (part.kind) {
    // The plates lie 5 px above and below the centre, 10 px apart.
    case PartKind::Cell:
      // Only the + terminal moves, to 55 px below the centre instead of 5; the − terminal stays 5
      // px above it.
      if (part.fused && index == 1) return offset(part.at, {0, kFusedPlusBelowCell});
      return offset(part.at, {0, index == 0 ? -5 : 5});
    case PartKind::Lamp: return offset(part.at, {0, index == 0 ? -kLampRadius : kLampRadius});
    case PartKind::Junction: return part.at;
    default: return offset(part.at, inBox(part, index));
  }
}

// The order of the pairs counts: currents and live marks are stored by a link's place in this
// list, in arrays with room for kMostInnerLinks.
std::vector<InnerLink> InnerLinks(const Part& part, const Positions& positions) {
  const int position = At(positions, part.lever);
  // A broken part joins nothing in either position, while neverClosesIn spoils one: a changeover
  // switch with 0 there still joins 0 and 1 in position 1, but nothing in position 0.
  if (part.broken || (IsSwitch(part.kind) && position == part.neverClosesIn)) return {};
  switch (part.kind) {
    case PartKind::Lamp: return {{0, 1}};
    case PartKind::OnOffSwitch: return position == 1 ? std::vector<InnerLink>{{0, 1}} : std::vector<InnerLink>{};
    case PartKind::ChangeoverSwitch: return {{0, position == 1 ? 1 : 2}};
    case PartKind::IntermediateSwitch:
      if (position == 1) return {{0, 3}, {1, 2}};
      return {{0, 2}, {1, 3}};
    default: return {};
  }
}

std::vector<Terminal> UnwiredTerminals(const Netlist& netlist) {
  std::vector<Terminal> unwired;
  for (int part = 0; part < static_cast<int>(netlist.parts.size()); ++part)
    for (int index = 0; index < TerminalCount(netlist.parts[part].kind); ++index) {
      const Terminal t{part, index};
      // One wire end is enough, and links inside the part don't count: a lamp wired only at
      // terminal 0 has its terminal 1 listed.
      const bool wired = std::any_of(netlist.wires.begin(), netlist.wires.end(),
                                     [&](const Wire& w) { return w.from == t || w.to == t; });
      if (!wired) unwired.push_back(t);
    }
  return unwired;
}
