#pragma once

#include <array>
#include <vector>

#include "circuit/netlist/Netlist.h"
#include "circuit/netlist/NodalAnalysis.h"

// What the picture colours as carrying current, from the netlist's solution (NodalAnalysis.h):
// each wire, lever and terminal that current flows through, and which way. In a short circuit
// only the short's way is live and the lamp stays dark.
struct Current {
  bool lampLit = false;
  bool shortCircuit = false;
  // By wire, in the netlist's order.
  std::vector<bool> wireLive;
  // By live wire: whether the current runs from its from terminal to its to terminal. It leaves
  // the cell at terminal 1, the long thin plate (+), and comes back at terminal 0 (−).
  std::vector<bool> flowsFromTo;
  // By part, then by terminal.
  std::vector<std::array<bool, kMostTerminals>> terminalLive;
  // By part, then by its inner link in InnerLinks' order.
  std::vector<std::array<bool, kMostInnerLinks>> linkLive;
};

Current CurrentOf(const Netlist& netlist, const Solution& solution, const Positions& positions);
Current FindCurrent(const Netlist& netlist, const Positions& positions);

// Nothing live: how a netlist looks with no cell, or while the current is hidden.
Current NoCurrent(const Netlist& netlist);
