#include "circuit/netlist/NetlistDrawing.h"

#include <algorithm>

#include "circuit/Drawing.h"
#include "circuit/WiresSourceLamp.h"
#include "circuit/netlist/PartSymbols.h"

namespace {

constexpr int kWireWidth = 4;
// A short's way, half as wide again: a sign that is not its colour alone, yet narrow enough that
// the wires 10 px apart on the board stay apart.
constexpr int kShortWidth = 6;
// An open on/off lever points up and away from its contact.
constexpr TPoint kOpenLeverTip{45, 10};

TColor liveColour(bool live) { return live ? clRed : clBlack; }

// Turns window coordinates into canvas ones: with the origin at (100, 50), the point (130, 70)
// becomes (30, 20).
TPoint moved(TPoint p, TPoint origin) { return {p.X - origin.X, p.Y - origin.Y}; }

void lever(TCanvas& c, LeverLine line, bool live, bool shortCircuit) {
  c.Pen.Width = live && shortCircuit ? kShortWidth : kWireWidth;
  c.Pen.Color = liveColour(live);
  Line(c, line.from, line.to);
}

// Draws with the pen the caller has set, as one run from terminal to terminal through the corners
// in their stored order.
void wire(TCanvas& c, TPoint origin, const Netlist& netlist, const Wire& w) {
  const TPoint start = moved(TerminalPoint(netlist.parts[w.from.part], w.from.index), origin);
  c.MoveTo(start.X, start.Y);
  for (const TPoint corner : w.via) {
    const TPoint p = moved(corner, origin);
    c.LineTo(p.X, p.Y);
  }
  const TPoint end = moved(TerminalPoint(netlist.parts[w.to.part], w.to.index), origin);
  c.LineTo(end.X, end.Y);
}

void cell(TCanvas& c, TPoint centre, bool live) {
  c.Pen.Color = liveColour(live);
  // A short thick plate over a long thin one, as the two-way circuit draws its source.
  c.Pen.Width = 10;
  Line(c, {centre.X - 20, centre.Y - 5}, {centre.X + 20, centre.Y - 5});
  c.Pen.Width = kWireWidth;
  Line(c, {centre.X - 40, centre.Y + 5}, {centre.X + 40, centre.Y + 5});
}

void lamp(TCanvas& c, TPoint centre, bool lit, bool covered) {
  const int x = centre.X, y = centre.Y, r = kLampRadius;
  c.Pen.Width = kWireWidth;
  c.Pen.Color = clBlack;
  c.Brush.Color = lit ? clYellow : clSilver;
  c.Ellipse(x - r, y - r, x + r, y + r);
  // The inset of 13 leaves the cross 27 px from the centre along both axes, about 38 px
  // diagonally, so its ends stay just inside the radius of 40.
  Line(c, {x - r + 13, y - r + 13}, {x + r - 13, y + r - 13});
  Line(c, {x + r - 13, y - r + 13}, {x - r + 13, y + r - 13});
  // Comes last, since the cover has to lie over the lamp already drawn.
  if (covered) CoverLamp(c, x, y, r);
}

}  // namespace

void DrawSwitchPart(TCanvas& c, const Netlist& netlist, int index, const Positions& positions, const Current& current) {
  const Part& part = netlist.parts[index];
  const Part atCorner{part.kind, {0, 0}, part.lever, part.mirrored};
  const auto terminal = [&](int t) { return TerminalPoint(atCorner, t); };
  c.Brush.Color = clSilver;
  c.FillRect({0, 0, kSwitchBoxSize, kSwitchBoxSize});

  const std::vector<InnerLink> links = InnerLinks(part, positions);
  for (bool live : {false, true}) {
    if (part.kind == PartKind::OnOffSwitch && links.empty() && !live)
      lever(c, {terminal(0), kOpenLeverTip}, false, false);
    for (size_t l = 0; l < links.size(); ++l)
      if (current.linkLive[index][l] == live) lever(c, LeverOf(atCorner, links[l]), live, current.shortCircuit);
  }
  DrawCoupling(c, atCorner, positions, {0, 0});
  for (int t = 0; t < TerminalCount(part.kind); ++t)
    DrawTerminalMark(c, terminal(t), liveColour(current.terminalLive[index][t]), TerminalMark::Ring);
}

void DrawWiresCellAndLamp(TCanvas& c, TPoint origin, const Netlist& netlist, const Current& current, bool lampCovered) {
  for (bool live : {false, true})
    for (size_t w = 0; w < netlist.wires.size(); ++w)
      if (current.wireLive[w] == live) {
        c.Pen.Width = live && current.shortCircuit ? kShortWidth : kWireWidth;
        c.Pen.Color = liveColour(live);
        wire(c, origin, netlist, netlist.wires[w]);
      }
  c.Pen.Width = kWireWidth;
  for (size_t p = 0; p < netlist.parts.size(); ++p) {
    const Part& part = netlist.parts[p];
    const TPoint at = moved(part.at, origin);
    const bool live = current.terminalLive[p][0];
    if (part.kind == PartKind::Junction) {
      // Where wires meet; a junction that no wire reaches (the wiring board's) is not drawn.
      const bool reached = std::any_of(netlist.wires.begin(), netlist.wires.end(), [&](const Wire& w) {
        return w.from.part == static_cast<int>(p) || w.to.part == static_cast<int>(p);
      });
      if (reached) DrawJunctionMark(c, at, liveColour(live));
    } else if (part.kind == PartKind::Cell) {
      cell(c, at, live || current.terminalLive[p][1]);
    } else if (part.kind == PartKind::Lamp) {
      lamp(c, at, current.lampLit, lampCovered);
    } else if (IsSwitch(part.kind)) {
      // The wires end at the terminals' centres: their rings close over them again.
      for (int t = 0; t < TerminalCount(part.kind); ++t)
        DrawTerminalMark(c, moved(TerminalPoint(part, t), origin), liveColour(current.terminalLive[p][t]),
                         TerminalMark::Ring);
    }
  }
}
