/*
 * Picks the settings of the prediction's rounds at random and counts the rounds played and those
 * right.
 */
#include "window/PredictionRounds.h"

#include <vector>

#include "circuit/SwitchPositions.h"

PredictionRounds::Pair PredictionRounds::nextRound(Task task) {
  std::vector<Pair> choices;
  for (int left : {0, 1})
    for (int right : {0, 1}) {
      const Pair pair{left, right};
      // The same setting never comes twice running.
      if (pair == last_) continue;
      // A setting already lit would leave nothing to do.
      if (task == Task::MakeItLight && LampLitWith(left, right)) continue;
      choices.push_back(pair);
    }
  // For Predict at least three of the four pairs are left.
  last_ = choices[static_cast<size_t>(random_(static_cast<int>(choices.size())))];
  return last_;
}

bool PredictionRounds::score(bool right) {
  ++played_;
  if (right) ++right_;
  return right;
}

bool PredictionRounds::answer(bool saysLit, Pair shown) {
  return score(saysLit == LampLitWith(shown.left, shown.right));
}

bool PredictionRounds::check(Pair set) { return score(LampLitWith(set.left, set.right)); }
