#pragma once

#include <functional>

#include "circuit/family/Circuit.h"

// The rounds of the prediction mode and their score, apart from any control: which positions a
// round shows, and whether an answer is right by the circuit's connections. Nothing is stored.
class PredictionRounds {
 public:
  enum class Task {
    // The program sets the levers; the pupil says whether the lamp lights.
    Predict,
    // The lamp starts dark; the pupil sets the levers so that it lights, then checks.
    MakeItLight,
  };
  using Pair = Positions;

  // random(n) gives a number from 0 to n - 1.
  explicit PredictionRounds(std::function<int(int)> random) : random_(std::move(random)) {}

  // The circuit whose rounds follow; the two-way circuit until another is given.
  void play(const Circuit& circuit);

  // The positions of the next round: never those the last round started with, where the
  // circuit has others; for making the lamp light, positions in which it is dark.
  Pair nextRound(Task task);
  // Scores a prediction on the positions shown; true when it is right.
  bool answer(bool saysLit, Pair shown);
  // Scores the positions the pupil set: right when the lamp lights.
  bool check(Pair set);

  int right() const { return right_; }
  int played() const { return played_; }

 private:
  bool score(bool right);
  bool lit(const Pair& positions) const;

  std::function<int(int)> random_;
  const Circuit* circuit_ = &TwoWayCircuit();
  Pair last_{-1, -1, -1};
  int right_ = 0;
  int played_ = 0;
};
