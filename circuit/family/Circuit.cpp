/*
 * Derives everything about a circuit's lever settings from its netlist and finds circuits by
 * keyword. levers() asks switchOn() which levers have a switch, and the digit strings, the list of
 * settings and the row numbers all follow the order it returns, so they agree with one another.
 */
#include "circuit/family/Circuit.h"

#include <algorithm>

#include "translation/Translation.h"

std::vector<Lever> Circuit::levers() const {
  std::vector<Lever> levers;
  for (Lever lever : {Lever::Left, Lever::Middle, Lever::Right})
    if (switchOn(lever) != nullptr) levers.push_back(lever);
  return levers;
}

std::string Circuit::digitsOf(const Positions& positions) const {
  std::string digits;
  for (const Lever lever : levers()) digits += At(positions, lever) == 1 ? '1' : '0';
  return digits;
}

// Levers without a switch keep their start value. With left and right levers, "01" sets left to 0
// and right to 1, while "1", "011" and "0x" give none.
std::optional<Positions> Circuit::positionsOf(const std::string& digits) const {
  const std::vector<Lever> all = levers();
  if (digits.size() != all.size() || digits.find_first_not_of("01") != std::string::npos) return std::nullopt;
  Positions positions = start;
  for (size_t i = 0; i < all.size(); ++i) At(positions, all[i]) = digits[i] - '0';
  return positions;
}

// The result points into the netlist's own parts and lives as long as they do.
const Part* Circuit::switchOn(Lever lever) const {
  const auto found = std::find_if(netlist.parts.begin(), netlist.parts.end(),
                                  [&](const Part& p) { return IsSwitch(p.kind) && p.lever == lever; });
  return found == netlist.parts.end() ? nullptr : &*found;
}

std::vector<Positions> Circuit::allPositions() const {
  const std::vector<Lever> order = levers();
  const int count = 1 << order.size();
  std::vector<Positions> all;
  for (int number = 0; number < count; ++number) {
    Positions p;
    // The shift puts the first lever in the highest bit: with three levers, number 6 is 110, so
    // left 1, middle 1, right 0.
    for (size_t i = 0; i < order.size(); ++i) At(p, order[i]) = (number >> (order.size() - 1 - i)) & 1;
    all.push_back(p);
  }
  return all;
}

// Reads the levers as a binary number, the reverse of allPositions(): 1, 0, 1 is 5, so row 6,
// found there at index 5.
int Circuit::rowOf(const Positions& positions) const {
  int number = 0;
  for (Lever lever : levers()) number = 2 * number + (At(positions, lever) == 1 ? 1 : 0);
  return number + 1;
}

std::string OptionValue(const std::string& optionAndValue) {
  // Without an "=", find gives npos, which plus 1 wraps to 0, so the whole text comes back.
  return optionAndValue.substr(optionAndValue.find('=') + 1);
}

const std::vector<const Circuit*>& CircuitFamily() {
  static const std::vector<const Circuit*> family{&Ausschaltung(), &Wechselschaltung(), &Kreuzschaltung(),
                                                  &Reihenschaltung(), &Parallelschaltung()};
  return family;
}

const Circuit& TwoWayCircuit() { return Wechselschaltung(); }

const Circuit* CircuitCalled(const std::string& keyword) {
  for (const Circuit* circuit : CircuitFamily()) {
    if (keyword == circuit->keyword) return circuit;
    for (const std::string& name : InEveryLanguage(circuit->localKeyword))
      if (keyword == name) return circuit;
  }
  return nullptr;
}
