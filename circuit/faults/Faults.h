#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circuit/family/Circuit.h"

// The faults that the fault finding hides in a circuit, each a change of its netlist, named for
// the command line ("unterbrochen-S1.1-S2.1"):
//   a wire broken inside, which the picture still draws whole;
//   a terminal loose: its wires make no contact there, but with each other;
//   a changeover switch's common terminal swapped with one of its contacts as it was connected;
//   a switch's contact that never closes in one position;
//   the lamp's filament broken;
//   the cell run flat;
//   the fuse F1 blown.
struct Fault {
  enum class Kind {
    BrokenWire,
    LooseTerminal,
    SwappedTerminals,
    ContactNeverCloses,
    BrokenFilament,
    FlatCell,
    BlownFuse
  };
  Kind kind;
  std::string name;
  // Where it lies, as a pupil points at it: the broken wire; the terminal of a loose one, of a
  // contact that never closes, or the common terminal of a swap; the part it belongs to (a
  // blown fuse's, the cell in whose line it lies).
  std::optional<std::size_t> wire = std::nullopt;
  std::optional<Terminal> terminal = std::nullopt;
  int part = -1;
  // A swap's other terminal; the position in which a contact never closes.
  Terminal other{-1, -1};
  int position = -1;
};

// Every fault of the circuit's table, in the order --fehlersuche-liste prints them: the wires,
// the loose terminals, the swaps, the contacts, the filament, the cell, the fuse.
std::vector<Fault> FaultsOf(const Circuit& circuit);
// By its name; none where the circuit has no such fault.
std::optional<Fault> FaultNamed(const Circuit& circuit, const std::string& name);

// The circuit with the fault in it: the netlist the solver and the testers see. A loose
// terminal's or a broken wire's ends lie on junctions of their own after the circuit's parts,
// so that the wires keep their places in the netlist and the picture draws them all.
class FaultyCircuit {
 public:
  FaultyCircuit(const Circuit& circuit, const std::optional<Fault>& fault);
  FaultyCircuit(const FaultyCircuit&) = delete;
  FaultyCircuit& operator=(const FaultyCircuit&) = delete;
  Netlist netlist() const { return {parts_, wires_}; }
  // Switched off: the fuse F1, which sits where the line leaves the cell's + plate, is out. The
  // wires there come off the plate; the cell and its plates stay live.
  void TakeFuseOut();

 private:
  // A new junction where the terminal lies, for wire ends that have come off it.
  Terminal junctionAt(Terminal terminal);

  std::vector<Part> parts_;
  std::vector<Wire> wires_;
};

// What the fault is, in a sentence: "Die Leitung von S1.1 zu S2.1 ist innen unterbrochen."
std::string FaultSentence(const Circuit& circuit, const Fault& fault);
