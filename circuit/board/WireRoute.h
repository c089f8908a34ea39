#pragma once

#include <vector>

#include "circuit/netlist/Netlist.h"

// The ways a board's wires take, as a person lays them: at right angles, leaving each terminal
// the way its part's symbol faces (a switch's terminals sideways, the lamp's and the cell's up
// and down), through no part, no label and not the fuse, past every other terminal, never along
// another wire; where two must cross they cross at a right angle. Each wire takes the shortest
// such way with the fewest corners, laid in the order drawn around those laid before, so that
// laying a wire moves none of the others. A wire between two terminals of one part goes round
// it. Where no such way is left (a terminal with many wires), a wire may share its way with a
// wire of the same terminal, and at last run along any.

// The corners of a wire laid alone on the board, between its ends.
std::vector<TPoint> WireCorners(std::span<const Part> parts, Terminal from, Terminal to);

// A board's wires with the corners of each, owning them, and the netlist they make.
class RoutedWires {
 public:
  RoutedWires(std::span<const Part> parts, const std::vector<Wire>& wires);
  RoutedWires(const RoutedWires&) = delete;
  RoutedWires& operator=(const RoutedWires&) = delete;
  Netlist netlist() const { return {parts_, wires_}; }

 private:
  std::span<const Part> parts_;
  std::vector<std::vector<TPoint>> corners_;
  std::vector<Wire> wires_;
};
