#pragma once

#include <vector>

#include "circuit/family/Circuit.h"
#include "circuit/netlist/Netlist.h"

// A wiring task on the board: the parts of one of the circuits, standing where its picture has
// them, and the wires that the pupil has drawn between their terminals, several at a terminal
// if need be. Junctions are not the board's: wires meet at the parts' terminals.
struct Board {
  const Circuit* task = &TwoWayCircuit();
  // Between terminals of the task's parts, in the order drawn; no corners of their own.
  std::vector<Wire> wires;

  // The task's parts with the board's wires, for the solver and the drawing.
  Netlist netlist() const { return {task->netlist.parts, wires}; }
  // Every terminal that a wire may reach, part by part: the task's parts but its junctions.
  std::vector<Terminal> terminals() const;
  // Those that no wire reaches.
  std::vector<Terminal> unwired() const;
  // Whether a wire joins the two, drawn either way: a wire laid twice is one wire.
  bool joins(Terminal a, Terminal b) const;
};

// The task with no wire drawn.
Board EmptyBoard(const Circuit& task);
// The task's circuit as the family wires it, as a board: where its wires meet at a junction, each
// of them joined to the first terminal of that junction's instead.
Board SolvedBoard(const Circuit& task);
