#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "circuit/Positions.h"
#include "platform/base/Geometry.h"

// A circuit as data: its parts, where they stand, and the wires between their terminals.
// Whether the lamp lights follows from the connections (CurrentFlow.h), not from a rule per
// circuit.
enum class PartKind {
  // The source: terminal 0 the short thick plate above (−), 1 the long thin one below (+).
  Cell,
  // Terminal 0 at the top of its circle, 1 at the bottom.
  Lamp,
  // On/off: terminal 0 the lever's pivot, 1 the contact; position 1 closes it.
  OnOffSwitch,
  // Changeover: 0 the common terminal, 1 the upper contact, 2 the lower; position 1 joins 0
  // and 1, position 0 joins 0 and 2.
  ChangeoverSwitch,
  // Intermediate: 0 upper left, 1 lower left, 2 upper right, 3 lower right; position 0 joins
  // them straight through (0-2, 1-3), position 1 crossed (0-3, 1-2).
  IntermediateSwitch,
  // Where wires meet: one terminal, drawn as a dot.
  Junction,
};

struct Part {
  PartKind kind;
  // A switch: its box's top-left corner; a cell, a lamp or a junction: its centre. In the
  // window's client coordinates.
  TPoint at;
  // A switch: which of the form's switch boxes it is, and which position it reads.
  Lever lever = Lever::Left;
  // A changeover switch with its common terminal on the right.
  bool mirrored = false;
  // A fault hidden in the part, for the pupil to find: a switch that joins nothing in this
  // position, its contact there never closing (-1: none); a lamp whose filament has broken; a
  // cell that has run flat and gives no voltage.
  int neverClosesIn = -1;
  bool broken = false;
  bool flat = false;
  // A cell drawn with the fuse F1 in the line from its + plate, as the wiring board has it: its
  // + terminal lies where that line leaves the fuse, well apart from the − plate.
  bool fused = false;
};

struct Terminal {
  int part;
  int index;
  bool operator==(const Terminal&) const = default;
};

struct Wire {
  Terminal from, to;
  // The corners between, in the window's client coordinates.
  std::span<const TPoint> via = {};
};

// Constant data: the parts and wires lie in arrays of the circuit's file.
struct Netlist {
  std::span<const Part> parts;
  std::span<const Wire> wires;
};

// How far below a fused cell's middle its + terminal lies, past the fuse.
constexpr int kFusedPlusBelowCell = 55;

// A switch box's size, as the window lays it out.
constexpr int kSwitchBoxSize = 60;
// The lamp's radius.
constexpr int kLampRadius = 40;

int TerminalCount(PartKind kind);
// An intermediate switch's four terminals, and its two links inside.
constexpr int kMostTerminals = 4;
constexpr int kMostInnerLinks = 2;
bool IsSwitch(PartKind kind);
// Where a terminal lies, in the window's client coordinates.
TPoint TerminalPoint(const Part& part, int index);

// The pairs of terminals that a part joins inside itself in these positions: a closed switch's
// lever, the lamp's filament. The cell joins nothing: current is what flows from one of its
// plates round to the other.
struct InnerLink {
  int from, to;
};
std::vector<InnerLink> InnerLinks(const Part& part, const Positions& positions);

// Every terminal, part by part in the netlist's order: the order in which the readings list them
// and the tester's boxes take the focus.
std::vector<Terminal> AllTerminals(const Netlist& netlist);
// Terminals that no wire reaches: a mistake in the data.
std::vector<Terminal> UnwiredTerminals(const Netlist& netlist);
