/*
 * Picks a round's lever positions at random and judges answers by whether current lights the lamp
 * in the netlist; both work on the circuit that play sets, and nextRound remembers its pick to
 * avoid an immediate repeat.
 */
#include "model/PredictionRounds.h"

#include <vector>

#include "circuit/netlist/CurrentFlow.h"

void PredictionRounds::play(const Circuit& circuit) {
  circuit_ = &circuit;
  // Forgets the last round's positions but keeps the score, which runs on across circuits.
  last_ = {-1, -1, -1};
}

bool PredictionRounds::lit(const Pair& positions) const { return FindCurrent(circuit_->netlist, positions).lampLit; }

PredictionRounds::Pair PredictionRounds::nextRound(Task task) {
  std::vector<Pair> choices, repeats;
  for (const Pair& positions : circuit_->allPositions()) {
    if (task == Task::MakeItLight && lit(positions)) continue;
    (positions == last_ ? repeats : choices).push_back(positions);
  }
  // A circuit with a single dark setting can only ask for it again.
  if (choices.empty()) choices = repeats;
  last_ = choices[static_cast<size_t>(random_(static_cast<int>(choices.size())))];
  return last_;
}

bool PredictionRounds::score(bool right) {
  ++played_;
  if (right) ++right_;
  return right;
}

bool PredictionRounds::answer(bool saysLit, Pair shown) { return score(saysLit == lit(shown)); }

bool PredictionRounds::check(Pair set) { return score(lit(set)); }
