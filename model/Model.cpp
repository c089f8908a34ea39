/*
 * Holds the program's state and takes it from one consistent state to the next. A typical
 * operation returns early where it does not apply, sets its fields, calls solve if the circuit,
 * levers, wires, fuse or hidden fault changed, and last calls changed with the bits it touched. In
 * the fault finding seeWhatIsShown comes after solve, since it records the lamp and readings that
 * solve has worked out. The wiring board, the prediction and the fault finding exclude one
 * another: starting one ends or is refused by the others.
 */
#include "model/Model.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>

namespace {

std::function<int(int)> dice() {
  // std::function needs a copyable target; through the shared pointer, copies draw from one engine
  // instead of repeating each other's numbers. n must be at least 1.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
}

}  // namespace

// rounds_ reaches random_ through this at each draw, so a later SetRandom holds for the rounds
// too. The model must therefore stay at its address.
Model::Model()
    : circuit_(&TwoWayCircuit()),
      positions_(circuit_->start),
      random_(dice()),
      rounds_([this](int n) { return random_(n); }) {
  solve();
}

int Model::Listen(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  // Numbers only count up, so a number passed to Ignore cannot hit a later listener.
  return nextListener_++;
}

void Model::Ignore(int listener) {
  std::erase_if(listeners_, [&](const auto& entry) { return entry.first == listener; });
}

void Model::changed(unsigned what) {
  // A listener may stop listening while it hears: the others hear from a copy.
  const auto listeners = listeners_;
  // A listener removed during this loop is still called this time; one added hears from the next
  // change on.
  for (const auto& [id, listener] : listeners) listener(what);
}

// Derives solution_, current_, none_ and lampAlone_ from the circuit, wires, levers, fuse and
// fault. It tells nobody: the caller calls changed afterwards.
void Model::solve() {
  // A hidden fault is solved, not drawn: the picture draws the circuit whole.
  const Netlist netlist = search_ ? search_->netlist() : ShownNetlist();
  solution_ = Solve(netlist, positions_);
  current_ = CurrentOf(netlist, solution_, positions_);
  none_ = NoCurrent(ShownNetlist());
  if (search_) {
    // solution_ stays that of the circuit switched on; only the current is taken away, and with it
    // the lamp's light copied below.
    if (search_->switchedOff) current_ = NoCurrent(netlist);
    lampAlone_ = none_;
    lampAlone_.lampLit = current_.lampLit;
  }
  if (!wiring_) return;
  // A tripped fuse leaves the cell's lead open, whatever the wires and levers do after; as it
  // trips, the short's way is what is live.
  if (fuseTripped_)
    current_ = none_;
  else if (solution_.shortCircuit) {
    // current_ keeps the short's way for this one solve; the next finds the fuse out and shows
    // none_.
    fuseTripped_ = true;
    trippedIn_ = positions_;
    trippedAgain_ = false;
  }
}

void Model::SwitchFuseOn() {
  if (!fuseTripped_) return;
  fuseTripped_ = false;
  solve();
  // Set after solve, which clears it on tripping: true if the short tripped the fuse again, false
  // if the fuse held.
  trippedAgain_ = fuseTripped_;
  changed(Changes::Wiring | Changes::Levers);
}

void Model::StartWiring(Board board) {
  if (task_) LeavePrediction();
  search_.reset();
  truthTable_ = clearView_ = voltage_ = tester_ = false;
  probes_ = {};
  // Read before the board is moved into wiring_ below.
  circuit_ = board.task;
  positions_ = circuit_->start;
  fuseTripped_ = false;
  wiring_.emplace(std::move(board));
  solve();
  changed(Changes::All);
}

void Model::LeaveWiring() {
  if (!wiring_) return;
  wiring_.reset();
  fuseTripped_ = false;
  solve();
  changed(Changes::Wiring | Changes::Circuit | Changes::Levers);
}

// False means the board is as it was, or there is none, as the callers' && stops before touching
// an empty wiring_. Then nothing is solved or told.
void Model::wiringChanged(bool changedBoard) {
  if (!changedBoard) return;
  solve();
  changed(Changes::Wiring);
}

void Model::AddWire(Terminal from, Terminal to) { wiringChanged(wiring_ && wiring_->addWire(from, to)); }

void Model::RemoveWire(std::size_t index) { wiringChanged(wiring_ && wiring_->removeWire(index)); }

void Model::UndoWiring() { wiringChanged(wiring_ && wiring_->undo()); }

void Model::RedoWiring() { wiringChanged(wiring_ && wiring_->redo()); }

void Model::CheckWiring() {
  if (!wiring_) return;
  const BoardVerdict& verdict = wiring_->check();
  // Compared before positions_ is overwritten, or the levers would never count as moved. The solve
  // that follows may trip the fuse in the failing setting.
  const bool moves = verdict.failedIn && !(*verdict.failedIn == positions_);
  if (moves) positions_ = *verdict.failedIn;
  solve();
  changed(Changes::Wiring | (moves ? Changes::Levers : 0u));
}

const ::Current& Model::ShownCurrent() const {
  if (search_) return lampAlone_;
  return CurrentHidden() ? none_ : current_;
}

bool Model::SwitchesFlip() const { return !Predicting() || (PredictionTask() == Task::MakeItLight && !answered_); }

std::optional<double> Model::Reading() const {
  if (!probes_.at[0] || !probes_.at[1]) return std::nullopt;
  if (ContinuityTesterShown()) return std::nullopt;
  // solution_ holds the voltages with the power on, so a circuit switched off is asked for its
  // own.
  if (search_ && search_->switchedOff)
    return search_->tested().voltsSwitchedOff(positions_, *probes_.at[0], *probes_.at[1]);
  const auto& from = solution_.volts[probes_.at[0]->part][probes_.at[0]->index];
  const auto& to = solution_.volts[probes_.at[1]->part][probes_.at[1]->index];
  if (!from || !to) return std::nullopt;
  // With the first probe at 0 V and the second at 4.5 V this gives 4.5; swapped, -4.5.
  return *to - *from;
}

void Model::ChooseCircuit(const ::Circuit& circuit) {
  // On the board, another task to wire.
  if (wiring_) return StartWiring(EmptyBoard(circuit));
  if (search_) {
    // Set first, as both the choice of a fault and the new search read circuit_.
    circuit_ = &circuit;
    return StartFaultFinding(randomFault(""));
  }
  circuit_ = &circuit;
  positions_ = circuit.start;
  probes_ = {};
  rounds_.play(circuit);
  solve();
  if (Predicting()) nextRound();
  changed(Changes::Circuit | Changes::Levers | Changes::Probes | (Predicting() ? Changes::Prediction : 0u));
}

bool Model::Flip(Lever lever) {
  if (!SwitchesFlip() || circuit_->switchOn(lever) == nullptr) return false;
  std::int32_t& position = At(positions_, lever);
  position = position == 0 ? 1 : 0;
  solve();
  seeWhatIsShown();
  changed(Changes::Levers | (search_ ? Changes::Faults : 0u));
  return true;
}

void Model::SetPositions(const Positions& positions) {
  if (positions == positions_) return;
  positions_ = positions;
  solve();
  changed(Changes::Levers);
}

void Model::ShowTruthTable(bool shown) {
  if (truthTable_ == shown || (shown && (Predicting() || Wiring() || FaultFinding()))) return;
  truthTable_ = shown;
  changed(Changes::TruthTable);
}

void Model::ShowClearView(bool shown) {
  if (clearView_ == shown || (shown && (Wiring() || FaultFinding()))) return;
  clearView_ = shown;
  changed(Changes::ClearView);
}

void Model::ShowVoltage(bool shown) {
  if (voltage_ == shown || (shown && (Wiring() || FaultFinding()))) return;
  voltage_ = shown;
  if (!shown) {
    tester_ = false;
    probes_ = {};
  }
  changed(Changes::Voltage | Changes::Probes);
}

bool Model::VoltageTesterShown() const { return tester_ && !ContinuityTesterShown(); }

void Model::ShowTester(bool shown) {
  if (shown && Wiring()) return;
  if (!search_ && tester_ == shown) return;
  // In the fault finding the voltage tester alone, without the view that would show the fault;
  // it takes the continuity tester's place.
  if (search_) {
    // Putting the voltage tester away while the continuity tester is in hand ends here and leaves
    // that one in hand.
    if (shown == VoltageTesterShown()) return;
    tester_ = shown;
    search_->continuity = false;
    probes_ = {};
    return changed(Changes::Probes | Changes::Faults);
  }
  tester_ = shown;
  probes_ = {};
  // Asked before voltage_ is set, so that Voltage is told only if the view really appears. Putting
  // the tester away leaves the view on.
  const bool viewCame = shown && !voltage_;
  if (shown) voltage_ = true;
  changed(Changes::Probes | (viewCame ? Changes::Voltage : 0u));
}

// Needs task_ set, and tells nobody: its callers do.
void Model::nextRound() {
  positions_ = rounds_.nextRound(*task_);
  answered_ = false;
  solve();
}

void Model::StartPrediction(Task task) {
  if (Wiring() || FaultFinding()) return;
  const bool tableWasShown = truthTable_;
  truthTable_ = false;
  task_ = task;
  nextRound();
  changed(Changes::Prediction | Changes::Levers | (tableWasShown ? Changes::TruthTable : 0u));
}

void Model::LeavePrediction() {
  if (!Predicting()) return;
  // The levers stay where the round left them, and ShownCurrent no longer hides the current.
  task_.reset();
  changed(Changes::Prediction | Changes::Levers);
}

void Model::SayLit(bool lit) {
  if (!Asking() || PredictionTask() != Task::Predict) return;
  answeredRight_ = rounds_.answer(lit, positions_);
  // This ends Asking: the current shows, and a second answer to the same round is ignored.
  answered_ = true;
  changed(Changes::Prediction | Changes::Levers);
}

void Model::CheckLevers() {
  if (!Asking() || PredictionTask() != Task::MakeItLight) return;
  answeredRight_ = rounds_.check(positions_);
  answered_ = true;
  changed(Changes::Prediction | Changes::Levers);
}

void Model::NextRound() {
  // An unanswered round cannot be skipped this way.
  if (!Predicting() || !answered_) return;
  nextRound();
  changed(Changes::Prediction | Changes::Levers);
}

void Model::OtherTask() {
  if (!Predicting()) return;
  StartPrediction(PredictionTask() == Task::Predict ? Task::MakeItLight : Task::Predict);
}

void Model::SetRandom(std::function<int(int)> random) { random_ = std::move(random); }

void Model::PlaceProbe(Terminal terminal) {
  if (!tester_) return;
  // On a terminal that holds a probe, the tap lifts it.
  for (int i = 0; i < 2; ++i)
    if (probes_.at[static_cast<size_t>(i)] == terminal) {
      probes_.at[static_cast<size_t>(i)].reset();
      probes_.lifted = i;
      return changed(Changes::Probes);
    }
  // Into a free hand; with both placed, the one placed first moves.
  const int chosen = !probes_.at[0] ? 0 : !probes_.at[1] ? 1 : 1 - probes_.placedLast;
  probes_.at[static_cast<size_t>(chosen)] = terminal;
  probes_.placedLast = chosen;
  probes_.lifted.reset();
  seeWhatIsShown();
  changed(Changes::Probes | (search_ ? Changes::Faults : 0u));
}

void Model::RemoveProbes() {
  if (!probes_.at[0] && !probes_.at[1]) return;
  probes_ = {};
  changed(Changes::Probes);
}

void Model::Reset() {
  circuit_ = &TwoWayCircuit();
  positions_ = circuit_->start;
  truthTable_ = clearView_ = voltage_ = tester_ = false;
  task_.reset();
  wiring_.reset();
  search_.reset();
  fuseTripped_ = false;
  answered_ = answeredRight_ = false;
  // Fresh rounds set the counts back, but still draw from random_, which Reset leaves as it is.
  rounds_ = PredictionRounds([this](int n) { return random_(n); });
  probes_ = {};
  solve();
  changed(Changes::All);
}

void Model::StartFaultFinding(const Fault& fault) {
  task_.reset();
  wiring_.reset();
  fuseTripped_ = false;
  truthTable_ = clearView_ = voltage_ = tester_ = false;
  probes_ = {};
  positions_ = circuit_->start;
  search_ = std::make_unique<FaultSearch>(*circuit_, fault);
  solve();
  // The starting setting is seen at once, so a search begins with one setting tried.
  seeWhatIsShown();
  changed(Changes::All);
}

void Model::StartFaultFinding() { StartFaultFinding(randomFault("")); }

void Model::NewFaultFinding() {
  if (search_) StartFaultFinding(randomFault(search_->fault().name));
}

Fault Model::randomFault(const std::string& except) const {
  std::vector<Fault> faults = FaultsOf(*circuit_);
  std::erase_if(faults, [&except](const Fault& f) { return f.name == except; });
  // Some fault must be left after the named one is taken out: of 5 faults, 4 remain and random_(4)
  // picks index 0 to 3.
  return faults[static_cast<size_t>(random_(static_cast<int>(faults.size())))];
}

void Model::LeaveFaultFinding() {
  if (!search_) return;
  search_.reset();
  tester_ = false;
  probes_ = {};
  solve();
  changed(Changes::All);
}

void Model::SwitchOff(bool off) {
  if (!search_ || search_->switchedOff == off) return;
  search_->switchedOff = off;
  // Switched on again, the continuity tester must go: it measures only a dead circuit.
  if (!off && ContinuityTesterShown()) {
    search_->continuity = false;
    tester_ = false;
    probes_ = {};
  }
  solve();
  // Switched on, this records the lamp, and the voltage if that tester's probes are still both
  // placed.
  seeWhatIsShown();
  changed(Changes::Faults | Changes::Levers | Changes::Probes);
}

bool Model::ShowContinuityTester(bool shown) {
  if (!search_) return false;
  // True means the tester is as asked, even if nothing had to change.
  if (shown == ContinuityTesterShown()) return true;
  if (shown && !search_->switchedOff) return false;
  search_->continuity = shown;
  tester_ = shown;
  probes_ = {};
  changed(Changes::Probes | Changes::Faults);
  return true;
}

bool Model::ContinuityTesterShown() const { return tester_ && search_ && search_->continuity; }

std::optional<bool> Model::ContinuityReading() const {
  if (!ContinuityTesterShown() || !probes_.at[0] || !probes_.at[1] || ContinuityRefused()) return std::nullopt;
  return search_->tested().continuity(positions_, *probes_.at[0], *probes_.at[1]);
}

bool Model::ContinuityRefused() const {
  return ContinuityTesterShown() && probes_.at[0] && probes_.at[1] &&
         search_->tested().liveSwitchedOff(positions_, *probes_.at[0], *probes_.at[1]);
}

void Model::MarkGuess(const Guess& guess) {
  if (!search_) return;
  search_->mark(guess);
  changed(Changes::Faults);
}

void Model::CheckGuess() {
  if (!search_ || !search_->guess()) return;
  search_->check(*circuit_);
  changed(Changes::Faults);
}

// Records the lamp and the reading now shown; it may be called freely, as see drops repeats. With
// the power off no lamp is recorded.
void Model::seeWhatIsShown() {
  if (!search_) return;
  if (!search_->switchedOff)
    search_->see({.kind = Observation::Kind::Lamp, .setting = positions_, .lit = current_.lampLit});
  if (!probes_.at[0] || !probes_.at[1]) return;
  Observation measured{.setting = positions_, .a = *probes_.at[0], .b = *probes_.at[1]};
  if (const std::optional<bool> continuity = ContinuityReading()) {
    measured.kind = Observation::Kind::Continuity;
    measured.continuity = *continuity;
    search_->see(measured);
  } else if (VoltageTesterShown() && !search_->switchedOff) {
    // Voltage counts only with the power on. An open terminal is still a measurement, recorded
    // without volts; a refused continuity pair reaches neither branch.
    measured.kind = Observation::Kind::Voltage;
    measured.volts = Reading();
    search_->see(measured);
  }
}

Model& TheModel() {
  // Built at the first call, and the same one is returned from then on.
  static Model model;
  return model;
}
