#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circuit/faults/Observation.h"

// What the pupil marks as faulty: a wire, a terminal, a part or the fuse F1.
struct Guess {
  std::optional<std::size_t> wire = std::nullopt;
  std::optional<Terminal> terminal = std::nullopt;
  int part = -1;
  bool fuse = false;
  bool operator==(const Guess&) const = default;
};

// The faults of the table that lie where the guess points: a wire's break; at a terminal its
// looseness, its contact that never closes, a swap of its switch's common terminal with it; in
// a part its contacts, its swaps, a lamp's filament, a cell run flat; the fuse blown.
std::vector<Fault> FaultsAt(const Circuit& circuit, const Guess& guess);

// "Prüfen" in the fault finding: whether the guess names the fault (or one that no measurement
// tells from it) and the pupil's observations tell it from every fault elsewhere, and in the
// program's words why; or that the guess is right but not yet shown; or why not from what the
// pupil has seen, or which kind of measurement would decide.
struct DiagnosisVerdict {
  bool found = false;
  std::string words;
};
DiagnosisVerdict Diagnose(const Circuit& circuit, const Fault& hidden, const Guess& guess,
                          const std::vector<Observation>& seen);
