#include "circuit/netlist/PartSymbols.h"

#include <cmath>
#include <vector>

#include "circuit/Drawing.h"

namespace {

// A closed lever rests on its contact's ring from outside the wire: its tip lies this far from
// the contact's centre, across the wire and beyond it.
constexpr int kSetOff = 11, kBeyond = 2;
constexpr int kRingHole = 4;
constexpr int kJunctionRadius = 5;
// Where the coupling crosses the levers, from the box's left edge.
constexpr int kCouplingX = 22;
constexpr int kDash = 4;

TPoint offset(TPoint p, int dx, int dy) { return {p.X + dx, p.Y + dy}; }

double yAt(const LeverLine& lever, double x) {
  const double along = (x - lever.from.X) / static_cast<double>(lever.to.X - lever.from.X);
  return lever.from.Y + along * (lever.to.Y - lever.from.Y);
}

}  // namespace

TerminalMark TerminalMarkOf(bool drawnByTwoWayRoutines) {
  return drawnByTwoWayRoutines ? TerminalMark::Disc : TerminalMark::Ring;
}

void DrawTerminalMark(TCanvas& c, TPoint centre, TColor colour, TerminalMark mark) {
  c.Pen.Width = 4;
  SetColors(c, colour);
  Terminal(c, centre);
  if (mark == TerminalMark::Disc) return;
  c.Pen.Width = 1;
  SetColors(c, clSilver);
  c.Ellipse(centre.X - kRingHole, centre.Y - kRingHole, centre.X + kRingHole, centre.Y + kRingHole);
  c.Pen.Width = 4;
}

void DrawJunctionMark(TCanvas& c, TPoint centre, TColor colour) {
  c.Pen.Width = 1;
  SetColors(c, colour);
  c.Ellipse(centre.X - kJunctionRadius, centre.Y - kJunctionRadius, centre.X + kJunctionRadius + 1,
            centre.Y + kJunctionRadius + 1);
}

LeverLine LeverOf(const Part& part, InnerLink link) {
  const TPoint from = TerminalPoint(part, link.from), to = TerminalPoint(part, link.to);
  if (part.kind == PartKind::OnOffSwitch) return {from, offset(to, kBeyond, -kSetOff)};
  if (part.kind == PartKind::IntermediateSwitch && from.Y == to.Y) {
    // Straight through: each lever leans towards the box's middle, onto its contact's inner side.
    const int inward = from.Y < part.at.Y + kSwitchBoxSize / 2 ? kSetOff : -kSetOff;
    return {from, offset(to, kBeyond, inward)};
  }
  return {from, to};
}

void DrawCoupling(TCanvas& c, const Part& part, const Positions& positions, TPoint origin) {
  if (part.kind != PartKind::IntermediateSwitch) return;
  std::vector<double> ys;
  const double x = part.at.X + kCouplingX;
  for (const InnerLink& link : InnerLinks(part, positions)) ys.push_back(yAt(LeverOf(part, link), x));
  if (ys.size() != 2) return;
  const double top = std::min(ys[0], ys[1]), bottom = std::max(ys[0], ys[1]);
  c.Pen.Width = 2;
  c.Pen.Color = clBlack;
  const int left = static_cast<int>(x) - origin.X;
  for (double y = top + 2; y < bottom - 2; y += 2 * kDash) {
    const int y0 = static_cast<int>(std::lround(y)) - origin.Y;
    const int y1 = static_cast<int>(std::lround(std::min(y + kDash, bottom - 2))) - origin.Y;
    Line(c, {left, y0}, {left, y1});
  }
}
