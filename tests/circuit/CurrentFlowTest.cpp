#include <gtest/gtest.h>

#include <set>
#include <string>

#include "circuit/TwoWayRules.h"
#include "circuit/family/Circuit.h"
#include "circuit/netlist/CurrentFlow.h"
#include "circuit/netlist/NetlistDrawing.h"
#include "platform/paint/PixelBufferPainter.h"

namespace {

// Positions written as the truth table lists them: one digit per lever, left to right.
Positions positionsOf(const Circuit& circuit, const std::string& digits) {
  Positions p;
  const std::vector<Lever> levers = circuit.levers();
  EXPECT_EQ(digits.size(), levers.size()) << circuit.keyword;
  for (size_t i = 0; i < levers.size() && i < digits.size(); ++i) At(p, levers[i]) = digits[i] - '0';
  return p;
}

std::set<int> liveWires(const Current& current) {
  std::set<int> live;
  for (size_t w = 0; w < current.wireLive.size(); ++w)
    if (current.wireLive[w]) live.insert(static_cast<int>(w));
  return live;
}

struct Case {
  const Circuit& (*circuit)();
  const char* positions;
  bool lit;
  // The wires that carry current, by their place in the circuit's list.
  std::set<int> live;
};

// Every setting of every circuit. The wires are numbered as each circuit's file lists them; the
// wire over the top (0) carries current exactly when the lamp lights.
const Case kCases[] = {
    {Ausschaltung, "0", false, {}},
    {Ausschaltung, "1", true, {0, 1, 2}},
    // Top, cell to right common, left common to lamp, upper and lower traveller.
    {Wechselschaltung, "00", true, {0, 1, 2, 4}},
    {Wechselschaltung, "01", false, {}},
    {Wechselschaltung, "10", false, {}},
    {Wechselschaltung, "11", true, {0, 1, 2, 3}},
    // Left, middle (0 straight, 1 crossed), right; wires 3 and 4 from the left switch's upper
    // and lower contact into the middle one, 5 and 6 from it to the right switch's upper and
    // lower contact.
    {Kreuzschaltung, "000", true, {0, 1, 2, 4, 6}},
    {Kreuzschaltung, "001", false, {}},
    {Kreuzschaltung, "010", false, {}},
    {Kreuzschaltung, "011", true, {0, 1, 2, 4, 5}},
    {Kreuzschaltung, "100", false, {}},
    {Kreuzschaltung, "101", true, {0, 1, 2, 3, 5}},
    {Kreuzschaltung, "110", true, {0, 1, 2, 3, 6}},
    {Kreuzschaltung, "111", false, {}},
    {Reihenschaltung, "00", false, {}},
    {Reihenschaltung, "01", false, {}},
    {Reihenschaltung, "10", false, {}},
    {Reihenschaltung, "11", true, {0, 1, 2, 3}},
    // Wires 2 and 3 through the upper branch (the left switch), 4 and 5 through the lower one; a
    // branch whose switch is open is a dead end and carries nothing.
    {Parallelschaltung, "00", false, {}},
    {Parallelschaltung, "01", true, {0, 1, 4, 5, 6}},
    {Parallelschaltung, "10", true, {0, 1, 2, 3, 6}},
    {Parallelschaltung, "11", true, {0, 1, 2, 3, 4, 5, 6}},
};

TEST(CurrentFlow, EverySettingOfEveryCircuitLightsTheLampAndCarriesCurrentWhereExpected) {
  for (const Case& c : kCases) {
    const Circuit& circuit = c.circuit();
    const Current current = FindCurrent(circuit.netlist, positionsOf(circuit, c.positions));
    const std::string where = std::string(circuit.keyword) + " " + c.positions;
    EXPECT_EQ(current.lampLit, c.lit) << where;
    EXPECT_FALSE(current.shortCircuit) << where;
    EXPECT_EQ(liveWires(current), c.live) << where;
  }
  // The table holds every setting of every circuit.
  size_t settings = 0;
  for (const Circuit* circuit : CircuitFamily()) settings += circuit->allPositions().size();
  EXPECT_EQ(settings, std::size(kCases));
}

// The two-way circuit is drawn by its own routines, which colour by the lighting rule; the
// connections must say the same in all four positions.
TEST(CurrentFlow, TheTwoWayCircuitAgreesWithItsDrawingRules) {
  const Circuit& circuit = Wechselschaltung();
  enum { kUpperTraveller = 3, kLowerTraveller = 4, kLeftSwitch = 2, kRightSwitch = 3 };
  for (int left : {0, 1})
    for (int right : {0, 1}) {
      const TwoWayScene rules{.Stellung_l = left, .Stellung_r = right};
      const Current current = FindCurrent(circuit.netlist, {.left = left, .right = right});
      EXPECT_EQ(current.lampLit, rules.LampLit()) << left << right;
      EXPECT_EQ(current.wireLive[kUpperTraveller], rules.UpperWireLive()) << left << right;
      EXPECT_EQ(current.wireLive[kLowerTraveller], rules.LowerWireLive()) << left << right;
      // The levers are red exactly when the lamp is lit, as the switch symbols draw them.
      EXPECT_EQ(current.linkLive[kLeftSwitch][0], rules.LampLit()) << left << right;
      EXPECT_EQ(current.linkLive[kRightSwitch][0], rules.LampLit()) << left << right;
    }
}

// A circuit is data: every terminal wired, every text given, every part within the window's
// layout of 760 x 432, starting dark.
TEST(CircuitFamily, EveryCircuitIsWholeFitsTheLayoutAndStartsDark) {
  for (const Circuit* circuit : CircuitFamily()) {
    const std::string name = circuit->keyword;
    EXPECT_TRUE(UnwiredTerminals(circuit->netlist).empty()) << name;
    for (const Circuit::Text text :
         {circuit->localKeyword, circuit->caption, circuit->name, circuit->title, circuit->worksheetFile,
          circuit->description, circuit->teaches, circuit->staircase, circuit->instruction, circuit->situation,
          circuit->question, circuit->modelAnswer, circuit->litBecause, circuit->darkBecause})
      EXPECT_TRUE(text != nullptr && !text().empty()) << name;
    EXPECT_FALSE(circuit->rule.empty()) << name;
    for (const Part& part : circuit->netlist.parts)
      for (int t = 0; t < TerminalCount(part.kind); ++t) {
        const TPoint p = TerminalPoint(part, t);
        EXPECT_TRUE((TRect{0, 0, 760, 432}.Contains(p.X, p.Y))) << name;
      }
    EXPECT_FALSE(FindCurrent(circuit->netlist, circuit->start).lampLit) << name;
    EXPECT_EQ(CircuitCalled(circuit->keyword), circuit);
  }
  EXPECT_EQ(CircuitCalled("wechselschalter"), nullptr);
}

// The one-switch circuit's wires, for a mistake in its data.
std::vector<Wire> wiresOf(const Netlist& netlist) { return {netlist.wires.begin(), netlist.wires.end()}; }

TEST(BrokenNetlist, AnOpenTerminalIsFoundAndLeavesTheLampDark) {
  // Without the wire from the switch to the cell, the switch's contact hangs in the air.
  std::vector<Wire> wires = wiresOf(Ausschaltung().netlist);
  wires.erase(wires.begin() + 2);
  const Netlist broken{Ausschaltung().netlist.parts, wires};
  const std::vector<Terminal> unwired = UnwiredTerminals(broken);
  EXPECT_EQ(unwired, (std::vector<Terminal>{{0, 1}, {2, 1}})) << "the cell's lower plate and the switch's contact";
  const Current current = FindCurrent(broken, {.left = 1});
  EXPECT_FALSE(current.lampLit);
  EXPECT_FALSE(current.shortCircuit);
  EXPECT_TRUE(liveWires(current).empty());
}

// A wire from the lamp's top to its bottom: with the switch closed the current bypasses the lamp.
TEST(BrokenNetlist, AShortPastTheLampLeavesItDarkAndDrawsOnlyTheShortsWayRed) {
  const TPoint lamp = Ausschaltung().netlist.parts[1].at;
  const TPoint past[] = {{lamp.X + 60, lamp.Y - 40}, {lamp.X + 60, lamp.Y + 40}};
  std::vector<Wire> wires = wiresOf(Ausschaltung().netlist);
  wires.push_back({{1, 0}, {1, 1}, past});
  const Netlist shorted{Ausschaltung().netlist.parts, wires};
  const Current open = FindCurrent(shorted, {.left = 0});
  EXPECT_FALSE(open.shortCircuit);
  EXPECT_FALSE(open.lampLit);

  const Current closed = FindCurrent(shorted, {.left = 1});
  EXPECT_TRUE(closed.shortCircuit);
  EXPECT_FALSE(closed.lampLit);
  EXPECT_EQ(liveWires(closed), (std::set<int>{0, 1, 2, 3}));
  EXPECT_FALSE(closed.linkLive[1][0]) << "no current through the lamp's filament";

  PixelBufferPainter painter(560, 380, 1);
  painter.setViewport({0, 0}, {0, 0, 560, 380});
  TCanvas canvas([&] { return static_cast<Painter*>(&painter); });
  DrawWiresCellAndLamp(canvas, {0, 0}, shorted, closed, false);
  const auto colourAt = [&](int x, int y) {
    const std::uint32_t rgb = painter.pixels().row(y)[x];
    return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
  };
  EXPECT_EQ(colourAt(lamp.X, lamp.Y - 20), clSilver) << "the lamp stays dark";
  EXPECT_EQ(colourAt(lamp.X + 60, lamp.Y), clRed) << "the short is live";
  EXPECT_EQ(colourAt(300, 50), clRed) << "the wire over the top is live";
}

}  // namespace
