#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "circuit/netlist/Netlist.h"

// One circuit of the family: its netlist, where its levers start, and the words that belong to
// it; constant data, each in its own file. Each text is a function, so that it speaks the
// language chosen when it is read.
struct Circuit {
  using Text = std::string (*)();

  // What --schaltung names it by, in German; the catalogue gives the other languages' names as
  // "--schaltung=aus" translated whole, so that the value keeps its option beside it and no other
  // "aus" of the program shares its translation.
  const char* keyword;
  Text localKeyword = nullptr;
  Netlist netlist;
  Positions start = {};
  // The two-way circuit keeps its own drawing routines; the others are drawn from the netlist.
  bool drawnByTwoWayRoutines = false;
  // A contrast circuit: its staircase sentence says why it fails there.
  bool failsOnStaircase = false;

  // The window's title; the circuit's name in a list to choose from; the worksheet's title.
  Text caption = nullptr;
  Text name = nullptr;
  Text title = nullptr;
  // The worksheet's file name, without its extension.
  Text worksheetFile = nullptr;
  // The picture in a sentence, for a screen reader.
  Text description = nullptr;
  // What the circuit teaches, and for the circuits that fail on a staircase, why.
  Text teaches = nullptr;
  Text staircase = nullptr;
  // The line under the picture.
  Text instruction = nullptr;
  // The worksheet: where such a circuit is used, when its lamp lights, the question to write
  // about and its model answer.
  Text situation = nullptr;
  std::span<const Text> rule = {};
  Text question = nullptr;
  Text modelAnswer = nullptr;
  // Why the lamp is lit or dark, for the prediction's verdict.
  Text litBecause = nullptr;
  Text darkBecause = nullptr;

  // The switches' levers, left to right, as the truth table and the pictures count them.
  std::vector<Lever> levers() const;
  const Part* switchOn(Lever lever) const;
  // Every setting of the levers, in the truth table's order: the first lever the most
  // significant, as binary numbers count.
  std::vector<Positions> allPositions() const;
  // The truth table's row of these positions, from 1.
  int rowOf(const Positions& positions) const;
  // The positions as digits 0 and 1, a lever's each, left to right, as --positions and the
  // page's address write them; and back, none where the digits do not fit the circuit.
  std::string digitsOf(const Positions& positions) const;
  std::optional<Positions> positionsOf(const std::string& digits) const;
};

// The value of "--option=value": how a circuit's file gives its keyword in the current language.
std::string OptionValue(const std::string& optionAndValue);

// The circuits in the order of the keys 1 to 5 and of every list.
const std::vector<const Circuit*>& CircuitFamily();
const Circuit& TwoWayCircuit();
// By its German keyword or its name in any language; nullptr for none.
const Circuit* CircuitCalled(const std::string& keyword);

// The family, one function per file in circuit/family/.
const Circuit& Ausschaltung();
const Circuit& Wechselschaltung();
const Circuit& Kreuzschaltung();
const Circuit& Reihenschaltung();
const Circuit& Parallelschaltung();
