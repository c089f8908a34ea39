#pragma once

#include <optional>
#include <vector>

#include "circuit/faults/Diagnosis.h"

// The fault finding while the pupil searches: the fault hidden in the circuit, which the
// testers and the lamp see and the picture does not; the circuit switched off or on (the fuse
// F1 out or in), which tester the model's tester is; what the pupil has seen and measured, the
// guess marked and the last verdict on it.
class FaultSearch {
 public:
  FaultSearch(const Circuit& circuit, const Fault& fault) : fault_(fault), tested_(circuit, fault) {}

  const Fault& fault() const { return fault_; }
  const TestedCircuit& tested() const { return tested_; }
  Netlist netlist() const { return tested_.netlist(); }

  bool switchedOff = false;
  // The tester in hand, while the model's tester is shown, is the continuity tester.
  bool continuity = false;

  // What was seen, in the order seen: a setting's lamp once (seen again, it is the same), each
  // measurement once.
  const std::vector<Observation>& seen() const { return seen_; }
  // False where it was seen before.
  bool see(const Observation& observation);
  int settingsTried() const;
  // Whether the lamp was seen lit in the setting; none where the setting has not been tried.
  std::optional<bool> litSeenIn(const Positions& setting) const;
  int measurements() const;

  const std::optional<Guess>& guess() const { return guess_; }
  void mark(const Guess& guess) {
    guess_ = guess;
    verdict_.reset();
  }
  const std::optional<DiagnosisVerdict>& verdict() const { return verdict_; }
  int guesses() const { return guesses_; }
  // "Prüfen": the verdict on the guess marked, counted once for each mark.
  void check(const Circuit& circuit);

 private:
  Fault fault_;
  TestedCircuit tested_;
  std::vector<Observation> seen_;
  std::optional<Guess> guess_, checked_;
  std::optional<DiagnosisVerdict> verdict_;
  int guesses_ = 0;
};
