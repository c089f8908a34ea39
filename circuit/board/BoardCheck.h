#pragma once

#include <optional>
#include <string>

#include "circuit/board/Board.h"

// "Prüfen": the board's wiring against its task, in every setting of the switches. Right when
// no setting short-circuits the cell, every terminal is wired, and the lamp does what the task
// asks: for one switch and for the two-way and three-place tasks, every flip of any switch
// changes it, whatever the others do (crossed travellers too); in series it lights only with
// every switch closed, in parallel with any one closed.
struct BoardVerdict {
  bool right = false;
  // One or two sentences in the program's words.
  std::string words;
  // The setting that failed, for the picture to show; none where the wiring fails in every one
  // or is right.
  std::optional<Positions> failedIn;
};

BoardVerdict CheckBoard(const Board& board);
// What the check asks of the task's wiring, for the pupil who wires it: the lamp's rule, then
// that every part is used and nothing short-circuits.
std::string WiringGoal(const Circuit& task);
