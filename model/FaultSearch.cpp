/*
 * Keeps each observation once and judges the marked guess by them. Because see drops repeats, the
 * counts can be taken straight from seen_, and check hands all of it to Diagnose.
 */
#include "model/FaultSearch.h"

#include <algorithm>

bool FaultSearch::see(const Observation& observation) {
  const bool before = std::any_of(seen_.begin(), seen_.end(), [&](const Observation& o) {
    // The result is not compared, and a pair counts in either order: after A to B, measuring B to
    // A adds nothing.
    return o.kind == observation.kind && o.setting == observation.setting &&
           ((o.a == observation.a && o.b == observation.b) || (o.a == observation.b && o.b == observation.a));
  });
  if (before) return false;
  seen_.push_back(observation);
  return true;
}

int FaultSearch::settingsTried() const {
  return static_cast<int>(std::count_if(seen_.begin(), seen_.end(),
                                        [](const Observation& o) { return o.kind == Observation::Kind::Lamp; }));
}

std::optional<bool> FaultSearch::litSeenIn(const Positions& setting) const {
  for (const Observation& o : seen_)
    if (o.kind == Observation::Kind::Lamp && o.setting == setting) return o.lit;
  return std::nullopt;
}

int FaultSearch::measurements() const { return static_cast<int>(seen_.size()) - settingsTried(); }

void FaultSearch::check(const Circuit& circuit) {
  if (!guess_) return;
  verdict_ = Diagnose(circuit, fault_, *guess_, seen_);
  // Checked again on the same mark, it is the same guess, perhaps with more shown.
  if (checked_ == guess_) return;
  // Only the guess checked last is remembered: checking A, A, B, A counts 3.
  checked_ = guess_;
  ++guesses_;
}
