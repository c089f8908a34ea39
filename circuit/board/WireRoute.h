#pragma once

#include <vector>

#include "circuit/netlist/Netlist.h"

// The way a board's wire takes between two terminals, as the program's pictures draw wires: at
// right angles with at most two corners, leaving each terminal the way its part's symbol faces
// (a switch's terminals sideways, the lamp's and the cell's up and down), and through no part
// where any way avoids them all; the shortest such way. The corners between the ends.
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
