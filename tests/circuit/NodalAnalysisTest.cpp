// The solver against what physics says: every terminal's voltage against the cell's minus plate
// (or open), every wire's current, in every setting of the five circuits; a short, an open
// netlist, and two lamps in series and in parallel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "circuit/family/Circuit.h"
#include "circuit/netlist/NodalAnalysis.h"

namespace {

Positions positionsOf(const Circuit& circuit, const std::string& digits) {
  Positions p;
  const std::vector<Lever> levers = circuit.levers();
  for (size_t i = 0; i < levers.size() && i < digits.size(); ++i) At(p, levers[i]) = digits[i] - '0';
  return p;
}

// A terminal's voltage as one letter: + at the cell's voltage, 0 at its minus plate, o open;
// anything else is h.
char voltageLetter(const std::optional<double>& volts) {
  if (!volts) return 'o';
  if (std::abs(*volts - kCellVolts) < 1e-9) return '+';
  if (std::abs(*volts) < 1e-9) return '0';
  return 'h';
}

// A wire's current as one letter: > and < for the lamp's 0.3 A with or against the wire's
// direction, ) and ( for half of it, . for none.
char currentLetter(double amps) {
  const double lamp = kCellVolts / kLampOhms;
  for (const auto& [value, letter] : {std::pair{lamp, '>'}, std::pair{-lamp, '<'}, std::pair{lamp / 2, ')'},
                                      std::pair{-lamp / 2, '('}, std::pair{0.0, '.'}})
    if (std::abs(amps - value) < 1e-9) return letter;
  return '?';
}

std::string voltagesOf(const Netlist& netlist, const Solution& solution) {
  std::string letters;
  for (size_t p = 0; p < netlist.parts.size(); ++p)
    for (int t = 0; t < TerminalCount(netlist.parts[p].kind); ++t) letters += voltageLetter(solution.volts[p][t]);
  return letters;
}

std::string currentsOf(const Solution& solution) {
  std::string letters;
  for (const double amps : solution.wireAmps) letters += currentLetter(amps);
  return letters;
}

struct Setting {
  const Circuit& (*circuit)();
  const char* positions;
  bool lit;
  // One letter a terminal, part by part as the circuit's file lists them, each part's terminals
  // in their order: the cell's − and +, the lamp's top and bottom, a changeover switch's common
  // terminal and its upper and lower contact, an on/off switch's pivot and contact, the
  // intermediate switch's upper left, lower left, upper right and lower right, a junction's one.
  const char* volts;
  // One letter a wire, in the file's order.
  const char* amps;
};

// Worked out by hand from the circuits' wiring. Where the lamp is dark, what a lever joins to the
// lamp's bottom lies at the minus plate's voltage through the cold filament, and what it joins to
// the + plate at the cell's: in the two-way circuit one traveller is at the cell's voltage.
const Setting kSettings[] = {
    {Ausschaltung, "0", false, "0+000+", "..."},
    {Ausschaltung, "1", true, "0+0+++", "><<"},
    {Wechselschaltung, "00", true, "0+0++o++o+", ">>>.<"},
    {Wechselschaltung, "01", false, "0+000+0++0", "....."},
    {Wechselschaltung, "10", false, "0+0000++0+", "....."},
    {Wechselschaltung, "11", true, "0+0+++o++o", ">>><."},
    {Kreuzschaltung, "000", true, "0+0++o+o+o++o+", ">>>.<.<"},
    {Kreuzschaltung, "001", false, "0+000+0+0+0++0", "......."},
    {Kreuzschaltung, "010", false, "0+000+0+00++0+", "......."},
    {Kreuzschaltung, "011", true, "0+0++o+o++o++o", ">>>.<<."},
    {Kreuzschaltung, "100", false, "0+0000+0+0++0+", "......."},
    {Kreuzschaltung, "101", true, "0+0+++o+o+o++o", ">>><.<."},
    {Kreuzschaltung, "110", true, "0+0+++o+oo++o+", ">>><..<"},
    {Kreuzschaltung, "111", false, "0+0000+0++0++0", "......."},
    {Reihenschaltung, "00", false, "0+000oo+", "...."},
    {Reihenschaltung, "01", false, "0+000+++", "...."},
    {Reihenschaltung, "10", false, "0+00000+", "...."},
    {Reihenschaltung, "11", true, "0+0+++++", "><<<"},
    {Parallelschaltung, "00", false, "0+000+0+0+", "......."},
    {Parallelschaltung, "01", true, "0+0+++++++", "><..<<<"},
    {Parallelschaltung, "10", true, "0+0+++++++", "><<<..<"},
    {Parallelschaltung, "11", true, "0+0+++++++", "><((((<"},
};

TEST(NodalAnalysis, EverySettingOfEveryCircuitGivesEachTerminalsVoltageAndEachWiresCurrent) {
  for (const Setting& s : kSettings) {
    const Circuit& circuit = s.circuit();
    const std::string where = std::string(circuit.keyword) + " " + s.positions;
    const Solution solution = Solve(circuit.netlist, positionsOf(circuit, s.positions));
    EXPECT_FALSE(solution.shortCircuit) << where;
    EXPECT_EQ(solution.lights(1), s.lit) << where;
    EXPECT_NEAR(std::abs(solution.linkAmps[1][0]), s.lit ? 0.3 : 0, 1e-9) << where << ": the lamp's current";
    EXPECT_NEAR(std::abs(solution.linkAmps[0][0]), s.lit ? 0.3 : 0, 1e-9) << where << ": the cell's current";
    EXPECT_EQ(voltagesOf(circuit.netlist, solution), s.volts) << where;
    EXPECT_EQ(currentsOf(solution), s.amps) << where;
  }
  size_t settings = 0;
  for (const Circuit* circuit : CircuitFamily()) settings += circuit->allPositions().size();
  EXPECT_EQ(settings, std::size(kSettings));
}

// Small netlists of their own: the cell, lamps and junctions, wired as each case says.
constexpr Part kCellAndTwoLamps[] = {{PartKind::Cell, {500, 150}},
                                     {PartKind::Lamp, {100, 150}},
                                     {PartKind::Lamp, {300, 150}},
                                     {PartKind::Junction, {200, 50}},
                                     {PartKind::Junction, {200, 250}}};

TEST(NodalAnalysis, TwoLampsInSeriesShareTheVoltageAndInParallelDrawTwiceTheCurrent) {
  // − to the first lamp's top, its bottom to the second's top, the second's bottom to +.
  const Wire series[] = {{{0, 0}, {1, 0}}, {{1, 1}, {2, 0}}, {{2, 1}, {0, 1}}};
  const Solution inSeries = Solve({kCellAndTwoLamps, series}, {});
  EXPECT_NEAR(*inSeries.volts[1][1] - *inSeries.volts[1][0], 2.25, 1e-9);
  EXPECT_NEAR(*inSeries.volts[2][1] - *inSeries.volts[2][0], 2.25, 1e-9);
  EXPECT_NEAR(inSeries.linkAmps[0][0], 0.15, 1e-9) << "the cell's current";
  EXPECT_TRUE(inSeries.lights(1) && inSeries.lights(2));

  // Both tops at −, both bottoms at +, through a junction each.
  const Wire parallel[] = {{{0, 0}, {3, 0}}, {{3, 0}, {1, 0}}, {{3, 0}, {2, 0}},
                           {{0, 1}, {4, 0}}, {{4, 0}, {1, 1}}, {{4, 0}, {2, 1}}};
  const Solution inParallel = Solve({kCellAndTwoLamps, parallel}, {});
  EXPECT_NEAR(inParallel.linkAmps[0][0], 0.6, 1e-9) << "the cell's current";
  EXPECT_NEAR(std::abs(inParallel.linkAmps[1][0]), 0.3, 1e-9);
  EXPECT_NEAR(std::abs(inParallel.linkAmps[2][0]), 0.3, 1e-9);
  EXPECT_NEAR(std::abs(inParallel.wireAmps[0]), 0.6, 1e-9) << "from − to the junction";
}

TEST(NodalAnalysis, AShortIsReportedAndNothingSolvedAsIfItWorked) {
  // A wire from − to + past the lamps, and the lamps in series beside it.
  const Wire shorted[] = {{{0, 0}, {1, 0}}, {{1, 1}, {2, 0}}, {{2, 1}, {0, 1}}, {{0, 0}, {0, 1}}};
  const Solution solution = Solve({kCellAndTwoLamps, shorted}, {});
  EXPECT_TRUE(solution.shortCircuit);
  EXPECT_FALSE(solution.lights(1));
  EXPECT_FALSE(solution.volts[0][1].has_value()) << "no voltage as if the cell held it";
  EXPECT_NE(solution.wireAmps[3], 0) << "the short carries the current";
  EXPECT_EQ(solution.linkAmps[1][0], 0) << "the lamps carry none";
}

TEST(NodalAnalysis, WhatNoWireJoinsToAPlateIsOpen) {
  // The second lamp hangs from the first one's bottom alone; the junction is wired to nothing.
  const Wire dangling[] = {{{0, 0}, {1, 0}}, {{1, 1}, {0, 1}}, {{1, 1}, {2, 0}}};
  const Solution solution = Solve({kCellAndTwoLamps, dangling}, {});
  EXPECT_TRUE(solution.lights(1));
  EXPECT_FALSE(solution.lights(2));
  EXPECT_NEAR(*solution.volts[2][1], kCellVolts, 1e-9) << "through the cold filament, at the + plate's voltage";
  EXPECT_FALSE(solution.volts[3][0].has_value()) << "joined to nothing";
  // No cell: nothing at all.
  const Part lampsAlone[] = {kCellAndTwoLamps[1], kCellAndTwoLamps[2]};
  const Wire between[] = {{{0, 1}, {1, 0}}};
  const Solution none = Solve({lampsAlone, between}, {});
  EXPECT_FALSE(none.volts[0][0].has_value());
  EXPECT_EQ(none.wireAmps[0], 0);
}

}  // namespace

namespace {

// A ladder of lamps between two rails, in series pairs on every rung, as pupils might wire many:
// every lamp takes half the cell's voltage, and each rail wire carries what the rungs beyond it
// draw.
TEST(NodalAnalysis, ALongLadderOfLampsIsSolvedExactly) {
  constexpr int kRungs = 80;
  std::vector<Part> parts{{PartKind::Cell, {0, 0}}};
  std::vector<Wire> wires;
  Terminal top{0, 0}, bottom{0, 1};
  for (int r = 0; r < kRungs; ++r) {
    const int first = static_cast<int>(parts.size());
    parts.push_back({PartKind::Junction, {r, 0}});
    parts.push_back({PartKind::Junction, {r, 100}});
    parts.push_back({PartKind::Lamp, {r, 30}});
    parts.push_back({PartKind::Lamp, {r, 70}});
    wires.push_back({top, {first, 0}});
    wires.push_back({bottom, {first + 1, 0}});
    wires.push_back({{first, 0}, {first + 2, 0}});
    wires.push_back({{first + 2, 1}, {first + 3, 0}});
    wires.push_back({{first + 3, 1}, {first + 1, 0}});
    top = {first, 0};
    bottom = {first + 1, 0};
  }
  const Solution solution = Solve({parts, wires}, {});
  const double lamp = kCellVolts / 2 / kLampOhms;
  EXPECT_NEAR(solution.linkAmps[0][0], kRungs * lamp, 1e-9);
  for (int r = 0; r < kRungs; ++r) {
    EXPECT_NEAR(std::abs(solution.linkAmps[1 + 4 * r + 2][0]), lamp, 1e-9) << "rung " << r;
    EXPECT_NEAR(std::abs(solution.wireAmps[5 * r]), (kRungs - r) * lamp, 1e-9) << "the top rail before rung " << r;
    EXPECT_NEAR(*solution.volts[1 + 4 * r + 2][1], kCellVolts / 2, 1e-9) << "between the rung's lamps";
  }
}

}  // namespace
