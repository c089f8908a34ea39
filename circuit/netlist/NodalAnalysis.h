#pragma once

#include <array>
#include <optional>
#include <vector>

#include "circuit/netlist/Netlist.h"

// What a netlist does with its switches in given positions, by nodal analysis. Wires and closed
// switches are ideal conductors: the terminals they join are one node. Each lamp is a resistor of
// kLampOhms, the cell an ideal source of kCellVolts. A node joined to neither plate, through
// conductors and lamps, is open: it has no voltage. Conductors that join the plates without a
// resistor short-circuit the cell: that is found before anything is solved, and then no voltage
// is given as if the circuit worked; the current's way is then the short's.
constexpr double kCellVolts = 4.5;
constexpr double kLampOhms = 15;
// A lamp lights from this current on, well below the 0.3 A it takes at the cell's voltage.
constexpr double kLampLightsFromAmps = 0.05;

struct Solution {
  bool shortCircuit = false;
  // By part, then by terminal: the voltage against the cell's − plate; none where open, or in a
  // short circuit.
  std::vector<std::array<std::optional<double>, kMostTerminals>> volts;
  // By wire, in the netlist's order: the current in amperes, positive from its from terminal to
  // its to terminal.
  std::vector<double> wireAmps;
  // By part, then by its inner link in InnerLinks' order, positive from the link's from terminal
  // to its to terminal; a cell's current, out of its + plate, is its link 0.
  std::vector<std::array<double, kMostInnerLinks>> linkAmps;

  // Whether the part, a lamp, lights: current above kLampLightsFromAmps.
  bool lights(int part) const;
};

Solution Solve(const Netlist& netlist, const Positions& positions);
