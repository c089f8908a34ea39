#include "circuit/VoltageView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "circuit/Drawing.h"
#include "circuit/netlist/PartSymbols.h"
#include "translation/Translation.h"

namespace {

constexpr int kWireWidth = 4;
// From the middle of one cap to the next: each dash ends in half the pen's width round, so the
// silver between two is the gap less the width.
constexpr int kDash = 8, kGap = 10;
const TFont kMarkFont{.Name = "Arial", .Height = -14, .Color = clBlack, .Style = {fsBold}};
const TFont kLegendFont{.Name = "Arial", .Height = -12, .Color = clBlack, .Style = {}};
// Inside the loop, left of the clear view's legend and clear of every circuit's parts.
constexpr TPoint kLegend{140, 72};

TPoint moved(TPoint p, TPoint origin) { return {p.X - origin.X, p.Y - origin.Y}; }

const char* markOf(VoltageClass voltage) {
  switch (voltage) {
    case VoltageClass::Plus: return "+";
    case VoltageClass::Minus: return "–";
    case VoltageClass::Between: return "~";
    case VoltageClass::Open: break;
  }
  return "";
}

// A stroke of the wire's width, solid or, for an open wire, in dashes over the window's silver.
void stroke(TCanvas& c, TPoint from, TPoint to, VoltageClass voltage) {
  c.Pen.Width = kWireWidth;
  if (voltage != VoltageClass::Open) {
    c.Pen.Color = VoltageColour(voltage);
    return Line(c, from, to);
  }
  c.Pen.Color = clSilver;
  Line(c, from, to);
  const double dx = to.X - from.X, dy = to.Y - from.Y, length = std::hypot(dx, dy);
  c.Pen.Color = VoltageColour(voltage);
  for (double at = 0; at < length; at += kDash + kGap) {
    const double end = std::min(length, at + kDash);
    const auto point = [&](double t) {
      return TPoint{static_cast<int>(std::lround(from.X + dx * t / length)),
                    static_cast<int>(std::lround(from.Y + dy * t / length))};
    };
    Line(c, point(at), point(end));
  }
}

// The mark beside the wire's longest stretch, a third of the way along, clear of the clear view's
// arrow in its middle.
void mark(TCanvas& c, const std::vector<TPoint>& points, VoltageClass voltage) {
  if (*markOf(voltage) == '\0') return;
  size_t longest = 0;
  double most = -1;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const double length = std::hypot(points[i + 1].X - points[i].X, points[i + 1].Y - points[i].Y);
    if (length > most) most = length, longest = i;
  }
  if (most < 24) return;
  const TPoint a = points[longest], b = points[longest + 1];
  const bool across = std::abs(b.X - a.X) >= std::abs(b.Y - a.Y);
  c.Font = kMarkFont;
  c.Font.Color = VoltageColour(voltage);
  const TextExtent extent = c.TextExtentOf(markOf(voltage));
  const TPoint middle{a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3};
  const TPoint at = across ? TPoint{middle.X - extent.Width / 2, middle.Y - extent.Height - 3}
                           : TPoint{middle.X + 5, middle.Y - extent.Height / 2};
  c.TextOut(at.X, at.Y, markOf(voltage));
}

std::vector<TPoint> wirePoints(const Netlist& netlist, const Wire& wire, TPoint origin) {
  std::vector<TPoint> points{moved(TerminalPoint(netlist.parts[wire.from.part], wire.from.index), origin)};
  for (const TPoint corner : wire.via) points.push_back(moved(corner, origin));
  points.push_back(moved(TerminalPoint(netlist.parts[wire.to.part], wire.to.index), origin));
  return points;
}

VoltageClass classAt(const Solution& solution, struct Terminal t) { return ClassOf(solution.volts[t.part][t.index]); }

void wires(TCanvas& c, TPoint origin, const Netlist& netlist, const Solution& solution) {
  for (const Wire& wire : netlist.wires) {
    const std::vector<TPoint> points = wirePoints(netlist, wire, origin);
    const VoltageClass voltage = classAt(solution, wire.from);
    for (size_t i = 0; i + 1 < points.size(); ++i) stroke(c, points[i], points[i + 1], voltage);
    mark(c, points, voltage);
  }
}

// The switches' levers and terminals, and the junctions and the cell's plates.
void parts(TCanvas& c, TPoint origin, const Netlist& netlist, const Positions& positions, const Solution& solution,
           TerminalMark mark) {
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p) {
    const Part& part = netlist.parts[p];
    if (IsSwitch(part.kind)) {
      for (const InnerLink& link : InnerLinks(part, positions)) {
        const LeverLine lever = LeverOf(part, link);
        stroke(c, moved(lever.from, origin), moved(lever.to, origin), classAt(solution, {p, link.from}));
      }
      for (int t = 0; t < TerminalCount(part.kind); ++t)
        DrawTerminalMark(c, moved(TerminalPoint(part, t), origin), VoltageColour(classAt(solution, {p, t})), mark);
    } else if (part.kind == PartKind::Cell) {
      const TPoint at = moved(part.at, origin);
      c.Pen.Color = VoltageColour(classAt(solution, {p, 0}));
      c.Pen.Width = 10;
      Line(c, {at.X - 20, at.Y - 5}, {at.X + 20, at.Y - 5});
      c.Pen.Color = VoltageColour(classAt(solution, {p, 1}));
      c.Pen.Width = kWireWidth;
      Line(c, {at.X - 40, at.Y + 5}, {at.X + 40, at.Y + 5});
    } else if (part.kind == PartKind::Junction) {
      const TPoint at = moved(part.at, origin);
      DrawJunctionMark(c, at, VoltageColour(classAt(solution, {p, 0})));
    }
  }
}

// Each probe a white disc with its number, on its terminal.
void probes(TCanvas& c, TPoint origin, const Netlist& netlist,
            const std::array<std::optional<struct Terminal>, 2>& placed) {
  for (size_t i = 0; i < placed.size(); ++i) {
    if (!placed[i]) continue;
    const TPoint at = moved(ProbePoint(netlist.parts[placed[i]->part], placed[i]->index), origin);
    c.Pen.Width = 3;
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
    c.Ellipse(at.X - 11, at.Y - 11, at.X + 11, at.Y + 11);
    c.Font = kMarkFont;
    const std::string number = std::to_string(i + 1);
    const TextExtent extent = c.TextExtentOf(number);
    c.TextOut(at.X - extent.Width / 2, at.Y - extent.Height / 2, number);
  }
}

void legend(TCanvas& c, TPoint origin) {
  const TPoint at = moved(kLegend, origin);
  const std::pair<VoltageClass, std::string> rows[] = {
      {VoltageClass::Plus, tr("an Plus")}, {VoltageClass::Minus, tr("an Minus")}, {VoltageClass::Open, tr("offen")}};
  for (int i = 0; i < 3; ++i) {
    const int y = at.Y + 24 * i + 7;
    stroke(c, {at.X, y}, {at.X + 44, y}, rows[i].first);
    c.Font = kMarkFont;
    c.Font.Color = VoltageColour(rows[i].first);
    c.TextOut(at.X + 16, y - 20, markOf(rows[i].first));
    c.Font = kLegendFont;
    c.TextOut(at.X + 54, y - 7, rows[i].second);
  }
}

}  // namespace

TPoint ProbePoint(const Part& part, int index) {
  const TPoint at = TerminalPoint(part, index);
  if (part.kind != PartKind::Cell) return at;
  // Above the − plate on its wire; at the + plate's right end, clear of the fuse below it.
  return index == 0 ? TPoint{at.X, at.Y - 16} : TPoint{at.X + 30, at.Y};
}

TRect ProbeTarget(const Part& part, int index, int reach) {
  const TPoint probe = ProbePoint(part, index);
  const TRect round{probe.X - reach, probe.Y - reach, probe.X + reach, probe.Y + reach};
  if (part.kind != PartKind::Cell) return round;
  // The plate too, as wide as the plates, from the middle between them out to a reach beyond.
  constexpr int kPlateHalfWidth = 30;
  const int plate = TerminalPoint(part, index).Y, middle = part.at.Y;
  const int outer = index == 0 ? plate - reach : plate + reach;
  const TRect plateRoom{part.at.X - kPlateHalfWidth, std::min(middle, outer), part.at.X + kPlateHalfWidth,
                        std::max(middle, outer)};
  // Each keeps to its side of the middle.
  TRect target{std::min(round.Left, plateRoom.Left), std::min(round.Top, plateRoom.Top),
               std::max(round.Right, plateRoom.Right), std::max(round.Bottom, plateRoom.Bottom)};
  if (index == 0)
    target.Bottom = std::min(target.Bottom, middle);
  else
    target.Top = std::max(target.Top, middle);
  return target;
}

VoltageClass ClassOf(const std::optional<double>& volts) {
  if (!volts) return VoltageClass::Open;
  if (std::abs(*volts - kCellVolts) < 1e-6) return VoltageClass::Plus;
  if (std::abs(*volts) < 1e-6) return VoltageClass::Minus;
  return VoltageClass::Between;
}

TColor VoltageColour(VoltageClass voltage) {
  switch (voltage) {
    // 3.3:1 against the silver, 3.5:1 against the black.
    case VoltageClass::Plus: return RGB(200, 0, 0);
    case VoltageClass::Minus: return clBlack;
    // 5:1 against the silver.
    case VoltageClass::Between: return RGB(0, 0, 176);
    // 3.5:1 against the silver.
    case VoltageClass::Open: break;
  }
  return RGB(80, 80, 80);
}

void DrawVoltageView(TCanvas& c, TPoint origin, const Circuit& circuit, const Positions& positions,
                     const Solution& solution, const std::array<std::optional<struct Terminal>, 2>& placed,
                     bool currentHidden) {
  if (currentHidden) return;
  // The picture's own routines count on the pen they left on this canvas.
  const TPen pen = c.Pen;
  const TBrush brush = c.Brush;
  const TFont font = c.Font;
  const TPoint penPos = c.PenPos();
  wires(c, origin, circuit.netlist, solution);
  parts(c, origin, circuit.netlist, positions, solution, TerminalMarkOf(circuit.drawnByTwoWayRoutines));
  probes(c, origin, circuit.netlist, placed);
  legend(c, origin);
  c.Pen = pen;
  c.Brush = brush;
  c.Font = font;
  c.MoveTo(penPos.X, penPos.Y);
}

void DrawProbes(TCanvas& c, TPoint origin, const Netlist& netlist,
                const std::array<std::optional<struct Terminal>, 2>& placed) {
  const TPen pen = c.Pen;
  const TBrush brush = c.Brush;
  const TFont font = c.Font;
  probes(c, origin, netlist, placed);
  c.Pen = pen;
  c.Brush = brush;
  c.Font = font;
}
