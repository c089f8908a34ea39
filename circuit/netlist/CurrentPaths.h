#pragma once

#include <array>
#include <vector>

#include "circuit/netlist/Netlist.h"

// Where current flows in a netlist with its switches in given positions. A wire, a lever or a
// terminal carries current when it lies on a path from one plate of the cell to the other that
// visits no terminal twice. A path that avoids the lamp short-circuits the cell: then all the
// current takes that way, the lamp stays dark, and only the short's parts are live.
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

Current FindCurrent(const Netlist& netlist, const Positions& positions);

// Nothing live: how a netlist looks with no cell, or while the current is hidden.
Current NoCurrent(const Netlist& netlist);
