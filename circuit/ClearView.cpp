#include "circuit/ClearView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "circuit/Drawing.h"
#include "circuit/netlist/PartSymbols.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

namespace {

const TFont kLabelFont{.Name = "Arial", .Height = -12, .Color = clBlack, .Style = {fsBold}};
const TFont kLegendFont{.Name = "Arial", .Height = -12, .Color = clBlack, .Style = {}};
// Where the legends stand: inside the loop, clear of every circuit's parts and names, and of
// the voltage view's legend.
constexpr TPoint kLegend{300, 72}, kMarksLegend{160, 146};

TPoint moved(TPoint p, TPoint origin) { return {p.X - origin.X, p.Y - origin.Y}; }

void pathLine(TCanvas& c, TPoint from, TPoint to, TColor colour) {
  c.Pen.Width = kClearViewPathWidth;
  c.Pen.Color = colour;
  Line(c, from, to);
}

// A filled arrowhead in the middle of the segment, pointing from its start to its end.
void arrow(TCanvas& c, TPoint from, TPoint to, TColor colour) {
  const double dx = to.X - from.X, dy = to.Y - from.Y, length = std::hypot(dx, dy);
  if (length < 30) return;
  const double ux = dx / length, uy = dy / length, mx = (from.X + to.X) / 2.0, my = (from.Y + to.Y) / 2.0;
  const auto point = [](double x, double y) {
    return TPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  };
  const TPoint corners[] = {point(mx + 10 * ux, my + 10 * uy), point(mx - 8 * ux - 10 * uy, my - 8 * uy + 10 * ux),
                            point(mx - 8 * ux + 10 * uy, my - 8 * uy - 10 * ux)};
  c.Pen.Width = 1;
  SetColors(c, colour);
  // A light arrow keeps a dark edge, for it lies on the light grey.
  if (colour == kClearViewOverVoltage) c.Pen.Color = clBlack;
  c.Polygon(corners);
}

// The end of a wide stroke at a plate of the cell or at the lamp stops short by its round end,
// so that the cell keeps its gap and the lamp its outline.
TPoint pulledBack(TPoint end, TPoint towards, const Part& part) {
  if (part.kind != PartKind::Cell && part.kind != PartKind::Lamp) return end;
  const double dx = towards.X - end.X, dy = towards.Y - end.Y, length = std::hypot(dx, dy);
  if (length < kClearViewPathWidth) return end;
  const double by = kClearViewPathWidth / 2.0 / length;
  return {static_cast<int>(std::lround(end.X + dx * by)), static_cast<int>(std::lround(end.Y + dy * by))};
}

std::vector<TPoint> wirePoints(const Netlist& netlist, const Wire& wire, TPoint origin) {
  std::vector<TPoint> points{moved(TerminalPoint(netlist.parts[wire.from.part], wire.from.index), origin)};
  for (const TPoint corner : wire.via) points.push_back(moved(corner, origin));
  points.push_back(moved(TerminalPoint(netlist.parts[wire.to.part], wire.to.index), origin));
  points.front() = pulledBack(points.front(), points[1], netlist.parts[wire.from.part]);
  points.back() = pulledBack(points.back(), points[points.size() - 2], netlist.parts[wire.to.part]);
  return points;
}

// The live wire thick, with an arrow on its longest stretch.
void liveWire(TCanvas& c, std::vector<TPoint> points, bool fromTo, TColor colour) {
  if (!fromTo) points = {points.rbegin(), points.rend()};
  size_t longest = 0;
  double most = -1;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    pathLine(c, points[i], points[i + 1], colour);
    const double length = std::hypot(points[i + 1].X - points[i].X, points[i + 1].Y - points[i].Y);
    if (length > most) most = length, longest = i;
  }
  arrow(c, points[longest], points[longest + 1], colour);
}

void path(TCanvas& c, TPoint origin, const Netlist& netlist, const Current& current, TerminalMark mark, TColor colour) {
  for (size_t w = 0; w < netlist.wires.size(); ++w)
    if (current.wireLive[w]) liveWire(c, wirePoints(netlist, netlist.wires[w], origin), current.flowsFromTo[w], colour);
  for (size_t p = 0; p < netlist.parts.size(); ++p) {
    const Part& part = netlist.parts[p];
    if (IsSwitch(part.kind))
      for (int t = 0; t < TerminalCount(part.kind); ++t)
        if (current.terminalLive[p][t]) DrawTerminalMark(c, moved(TerminalPoint(part, t), origin), colour, mark);
    if (part.kind == PartKind::Cell && current.terminalLive[p][1]) {
      // The plates as wide as the picture draws them, the thin one a little wider.
      const TPoint at = moved(part.at, origin);
      pathLine(c, {at.X - 20, at.Y - 5}, {at.X + 20, at.Y - 5}, colour);
      c.Pen.Width = 10;
      Line(c, {at.X - 20, at.Y - 5}, {at.X + 20, at.Y - 5});
      c.Pen.Width = 6;
      Line(c, {at.X - 40, at.Y + 5}, {at.X + 40, at.Y + 5});
    }
  }
}

// The closed switches' levers, thick where the current runs through them.
void levers(TCanvas& c, TPoint origin, const Circuit& circuit, const Current& current, const Positions& positions,
            TColor colour) {
  const Netlist& netlist = circuit.netlist;
  for (size_t p = 0; p < netlist.parts.size(); ++p) {
    const std::vector<InnerLink> links = InnerLinks(netlist.parts[p], positions);
    if (!IsSwitch(netlist.parts[p].kind)) continue;
    for (size_t l = 0; l < links.size(); ++l)
      if (current.linkLive[p][l]) {
        const LeverLine lever = LeverOf(netlist.parts[p], links[l]);
        pathLine(c, moved(lever.from, origin), moved(lever.to, origin), colour);
      }
  }
}

void label(TCanvas& c, TPoint at, const std::string& text) { c.TextOut(at.X, at.Y, text); }

// A lit lamp's rays, so that lit and dark differ without colour from the back row: eight short
// black strokes around it, clear of its wires above and below and of its name at the right.
void rays(TCanvas& c, TPoint origin, const Netlist& netlist) {
  constexpr double kPi = 3.14159265358979323846;
  c.Pen.Width = 3;
  c.Pen.Color = clBlack;
  for (const Part& part : netlist.parts) {
    if (part.kind != PartKind::Lamp) continue;
    const TPoint at = moved(part.at, origin);
    for (const int degrees : {30, 60, 120, 150, 210, 240, 300, 330}) {
      const double a = degrees * kPi / 180, dx = std::cos(a), dy = -std::sin(a);
      const auto point = [&](double r) {
        return TPoint{at.X + static_cast<int>(std::lround(r * dx)), at.Y + static_cast<int>(std::lround(r * dy))};
      };
      Line(c, point(kLampRadius + 7), point(kLampRadius + 19));
    }
  }
}

bool hasTerminalMarks(const Part& part) {
  return part.kind == PartKind::ChangeoverSwitch || part.kind == PartKind::IntermediateSwitch;
}

// Where each switch terminal's name (TerminalNames.h) stands: L at the common terminal, below
// it; the contacts' above the upper ones and below the lower ones.
TPoint terminalMarkPlace(const Part& part, int t) {
  const TPoint at = TerminalPoint(part, t);
  const bool common = part.kind == PartKind::ChangeoverSwitch && t == 0;
  const bool upper = part.kind == PartKind::ChangeoverSwitch ? t == 1 : t % 2 == 0;
  if (common) return {at.X - 4, at.Y + 10};
  return {at.X + 10, upper ? at.Y - 19 : at.Y + 5};
}

// The cell's − above and left of its short plate, its + left of its long one.
TPoint plateSignPlace(const Part& cell, int plate) {
  return plate == 0 ? TPoint{cell.at.X - 32, cell.at.Y - 19} : TPoint{cell.at.X - 55, cell.at.Y - 2};
}

// A sign of one bold letter of 12 pixels at its place.
TRect signBox(TPoint at) { return {at.X - 1, at.Y, at.X + 10, at.Y + 15}; }

void terminalMarks(TCanvas& c, TPoint origin, const Part& part) {
  if (!hasTerminalMarks(part)) return;
  for (int t = 0; t < TerminalCount(part.kind); ++t)
    label(c, moved(terminalMarkPlace(part, t), origin), TerminalLabel(part.kind, t));
}

// The names; with the junctions', below their dots, where the picture draws the circuit's own
// wires, which reach them (the board's do not).
void names(TCanvas& c, TPoint origin, const Circuit& circuit, bool withJunctions) {
  c.Font = kLabelFont;
  const std::vector<Lever> order = circuit.levers();
  const auto nameAt = [&](const Part& part) {
    const TRect box = PartNameBox(part);
    return moved({box.Left, box.Top}, origin);
  };
  for (size_t i = 0; i < order.size(); ++i) {
    const Part& part = *circuit.switchOn(order[i]);
    std::string name = "S";
    name += std::to_string(i + 1);
    label(c, nameAt(part), name);
    terminalMarks(c, origin, part);
  }
  for (int p = 0; p < static_cast<int>(circuit.netlist.parts.size()); ++p) {
    const Part& part = circuit.netlist.parts[static_cast<size_t>(p)];
    if (part.kind == PartKind::Junction && withJunctions)
      label(c, moved({part.at.X - 9, part.at.Y + 6}, origin), PartName(circuit, p));
    if (part.kind == PartKind::Lamp) label(c, nameAt(part), "E1");
    if (part.kind == PartKind::Cell) {
      label(c, nameAt(part), "G1");
      label(c, moved(plateSignPlace(part, 0), origin), "–");
      label(c, moved(plateSignPlace(part, 1), origin), "+");
    }
  }
}

// What the path means; while a prediction waits, only that it is covered.
void currentLegend(TCanvas& c, TPoint origin, bool currentHidden, TColor colour) {
  const TPoint at = moved(kLegend, origin);
  c.Font = kLegendFont;
  if (currentHidden) {
    label(c, {at.X, at.Y}, tr("Strom: verdeckt"));
    return;
  }
  pathLine(c, {at.X, at.Y + 7}, {at.X + 44, at.Y + 7}, colour);
  arrow(c, {at.X, at.Y + 7}, {at.X + 44, at.Y + 7}, colour);
  c.Pen.Width = 4;
  c.Pen.Color = clBlack;
  Line(c, {at.X, at.Y + 31}, {at.X + 44, at.Y + 31});
  c.Font = kLegendFont;
  label(c, {at.X + 54, at.Y}, tr("Strom fließt"));
  label(c, {at.X + 54, at.Y + 24}, tr("kein Strom"));
}

// The two marks that a pupil might confuse: a part's terminal, and where wires branch.
void marksLegend(TCanvas& c, TPoint origin, const Circuit& circuit) {
  TPoint at = moved(kMarksLegend, origin);
  DrawTerminalMark(c, {at.X + 22, at.Y + 7}, clBlack, TerminalMarkOf(circuit.drawnByTwoWayRoutines));
  c.Font = kLegendFont;
  label(c, {at.X + 54, at.Y}, tr("Anschluss"));
  const bool branches = std::any_of(circuit.netlist.parts.begin(), circuit.netlist.parts.end(),
                                    [](const Part& p) { return p.kind == PartKind::Junction; });
  if (!branches) return;
  at.Y += 24;
  DrawJunctionMark(c, {at.X + 22, at.Y + 7}, clBlack);
  c.Font = kLegendFont;
  label(c, {at.X + 54, at.Y}, tr("Verbindungspunkt"));
}

}  // namespace

TRect PartNameBox(const Part& part) {
  // Two bold letters of 12 pixels.
  constexpr int kWidth = 20, kHeight = 15;
  TPoint at;
  switch (part.kind) {
    case PartKind::Lamp: at = {part.at.X + kLampRadius + 6, part.at.Y - 8}; break;
    case PartKind::Cell: at = {part.at.X - 84, part.at.Y - 8}; break;
    case PartKind::Junction: return {};
    // Above the box, clear of the marks at its upper terminals.
    default: at = {part.at.X + 21, part.at.Y - 30}; break;
  }
  return {at.X, at.Y, at.X + kWidth, at.Y + kHeight};
}

std::vector<TRect> PartLabelBoxes(const Part& part) {
  std::vector<TRect> boxes;
  if (part.kind == PartKind::Junction) return boxes;
  boxes.push_back(PartNameBox(part));
  if (part.kind == PartKind::Cell)
    for (const int plate : {0, 1}) boxes.push_back(signBox(plateSignPlace(part, plate)));
  if (hasTerminalMarks(part))
    for (int t = 0; t < TerminalCount(part.kind); ++t) boxes.push_back(signBox(terminalMarkPlace(part, t)));
  return boxes;
}

void DrawPartNames(TCanvas& c, TPoint origin, const Circuit& circuit, bool withJunctions) {
  const TFont font = c.Font;
  names(c, origin, circuit, withJunctions);
  c.Font = font;
}

void DrawClearView(TCanvas& c, TPoint origin, const Circuit& circuit, const Positions& positions, bool currentHidden,
                   bool underVoltage) {
  const TColor colour = underVoltage ? kClearViewOverVoltage : kClearViewLive;
  // The picture's own routines count on the pen they left on this canvas.
  const TPen pen = c.Pen;
  const TBrush brush = c.Brush;
  const TFont font = c.Font;
  const TPoint penPos = c.PenPos();
  if (!currentHidden) {
    const Current current = FindCurrent(circuit.netlist, positions);
    path(c, origin, circuit.netlist, current, TerminalMarkOf(circuit.drawnByTwoWayRoutines), colour);
    levers(c, origin, circuit, current, positions, colour);
    if (current.lampLit) rays(c, origin, circuit.netlist);
  }
  names(c, origin, circuit, true);
  currentLegend(c, origin, currentHidden, colour);
  marksLegend(c, origin, circuit);
  c.Pen = pen;
  c.Brush = brush;
  c.Font = font;
  c.MoveTo(penPos.X, penPos.Y);
}
