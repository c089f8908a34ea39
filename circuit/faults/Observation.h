#pragma once

#include <optional>
#include <vector>

#include "circuit/faults/Faults.h"
#include "circuit/netlist/NodalAnalysis.h"

// What a pupil sees or measures in one setting of the switches: whether the lamp lights; the
// voltage tester's reading between two terminals (none where a probe touches nothing live or
// dead, an open part); the continuity tester's, with the circuit switched off, between two.
struct Observation {
  enum class Kind { Lamp, Voltage, Continuity };
  Kind kind = Kind::Lamp;
  Positions setting;
  Terminal a{-1, -1}, b{-1, -1};
  bool lit = false;
  std::optional<double> volts = std::nullopt;
  bool continuity = false;

  // Whether another observation of the same kind, setting and terminals saw the same.
  bool sameResult(const Observation& other) const;
};

// The circuit with the fault (or none) as the testers find it.
class TestedCircuit {
 public:
  // Solved in every setting at once: the testers ask it many times.
  TestedCircuit(const Circuit& circuit, const std::optional<Fault>& fault);

  bool lit(const Positions& setting) const;
  // b against a; none where either is open, or where the setting short-circuits the cell (the
  // fuse has tripped).
  std::optional<double> volts(const Positions& setting, Terminal a, Terminal b) const;
  // The same, switched off (F1 out): across the cell and between its + plate and what is still
  // joined to its − plate the cell's voltage; 0 V between the dead parts behind F1.
  std::optional<double> voltsSwitchedOff(const Positions& setting, Terminal a, Terminal b) const;
  // Whether the voltage tester, switched off, would read a voltage between the two: the
  // continuity tester must not touch them.
  bool liveSwitchedOff(const Positions& setting, Terminal a, Terminal b) const;
  // Switched off, joined through wires, closed contacts and the lamp's filament; not through
  // the cell, nor through F1, which is out.
  bool continuity(const Positions& setting, Terminal a, Terminal b) const;
  // The same observation as this circuit gives it.
  Observation observe(Observation question) const;
  // The faulty netlist, for the solver's picture of it.
  Netlist netlist() const { return faulty_.netlist(); }

 private:
  struct Setting {
    Solution solution;
    bool lit = false;
    // By terminal of the switched-off netlist, a number shared by the terminals joined for
    // continuity.
    std::vector<int> group;
  };
  // rowOf counts the truth table's rows from 1.
  const Setting& in(const Positions& setting) const {
    return settings_[static_cast<size_t>(circuit_.rowOf(setting) - 1)];
  }
  int number(Terminal t) const { return first_[static_cast<size_t>(t.part)] + t.index; }

  const Circuit& circuit_;
  FaultyCircuit faulty_, switchedOff_;
  std::vector<int> first_;
  std::vector<Setting> settings_;
};

// An observation that tells the two apart, a fault or the intact circuit against a fault: first
// the lamp in each setting, then a voltage, then continuity; none where no observation can.
std::optional<Observation> Telling(const Circuit& circuit, const std::optional<Fault>& a, const Fault& b);
