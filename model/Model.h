#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "circuit/family/Circuit.h"
#include "circuit/netlist/CurrentFlow.h"
#include "circuit/netlist/NodalAnalysis.h"
#include "model/FaultSearch.h"
#include "model/PredictionRounds.h"
#include "model/WiringBoard.h"

// What the program shows and what the pupil has done, in one place: the circuit chosen, where
// its levers rest, which views are on (the truth table, the clear view, the voltage view), the
// prediction and its rounds, and the voltage tester's probes. The window, the page and the files
// read it here and change it through its operations alone; each operation that changes anything
// tells every listener once, with what changed.
class Model {
 public:
  // What a change touched, as bits.
  struct Changes {
    static constexpr unsigned Circuit = 1 << 0;
    static constexpr unsigned Levers = 1 << 1;
    static constexpr unsigned TruthTable = 1 << 2;
    static constexpr unsigned ClearView = 1 << 3;
    static constexpr unsigned Voltage = 1 << 4;
    static constexpr unsigned Prediction = 1 << 5;
    static constexpr unsigned Probes = 1 << 6;
    static constexpr unsigned Wiring = 1 << 7;
    static constexpr unsigned Faults = 1 << 8;
    static constexpr unsigned All = (1 << 9) - 1;
  };
  using Task = PredictionRounds::Task;
  using Listener = std::function<void(unsigned changed)>;

  Model();

  // Called with every change from now on, until the returned number is passed to Ignore.
  int Listen(Listener listener);
  void Ignore(int listener);

  // The circuit shown, and where its levers rest.
  const ::Circuit& ShownCircuit() const { return *circuit_; }
  const Positions& ShownPositions() const { return positions_; }
  // The positions as the two-way circuit's routines name them: 1 on the upper contact, 0 on the
  // lower; the middle one 0 straight through, 1 crossed.
  std::int32_t Stellung_l() const { return positions_.left; }
  std::int32_t Stellung_r() const { return positions_.right; }
  std::int32_t Stellung_m() const { return positions_.middle; }
  // The netlist the picture shows: the wiring board's while the pupil wires, else the circuit's.
  Netlist ShownNetlist() const { return wiring_ ? wiring_->netlist() : circuit_->netlist; }
  // The wiring board: the task's parts, the pupil's wires; the circuit shown is its task.
  bool Wiring() const { return wiring_.has_value(); }
  const WiringBoard& ShownBoard() const { return *wiring_; }
  // The circuit solved in the positions shown.
  const Solution& Solved() const { return solution_; }
  bool LampLit() const { return current_.lampLit; }
  // What the picture colours: nothing while a prediction waits.
  const ::Current& ShownCurrent() const;

  bool TruthTableShown() const { return truthTable_; }
  bool ClearViewShown() const { return clearView_; }
  bool VoltageShown() const { return voltage_; }
  // The two-pole voltage tester, in the voltage view: its probes go where terminals are chosen.
  bool TesterShown() const { return tester_; }
  // The voltage tester in hand: outside the fault finding the tester, in it not the continuity
  // tester.
  bool VoltageTesterShown() const;

  bool Predicting() const { return task_.has_value(); }
  // A round waits for its answer or check: the lamp is covered and no current is shown.
  bool Asking() const { return Predicting() && !answered_; }
  bool CurrentHidden() const { return Asking(); }
  Task PredictionTask() const { return *task_; }
  // The last round's verdict: whether the answer was right.
  bool AnsweredRight() const { return answeredRight_; }
  int RightAnswers() const { return rounds_.right(); }
  int RoundsPlayed() const { return rounds_.played(); }
  // Whether a click or key on a switch flips it: always outside the prediction, in it only while
  // the pupil sets the levers to make the lamp light.
  bool SwitchesFlip() const;

  // The tester's two probes, where they touch; the second is placed after the first.
  const std::array<std::optional<Terminal>, 2>& Probes() const { return probes_.at; }
  // The probe (0 or 1) that the last tap lifted off its terminal; none once one is placed again.
  std::optional<int> LiftedProbe() const { return probes_.lifted; }
  // The voltage between the probes, second against first; none while either is open or not
  // placed. Switched off, the cell and its + plate before F1 stay live.
  std::optional<double> Reading() const;

  // Another circuit, its levers where it starts them; a prediction starts a round afresh in it.
  void ChooseCircuit(const ::Circuit& circuit);
  // Flips a lever of the circuit shown where the switches flip now; false where it did not.
  bool Flip(Lever lever);
  // The levers where a file or the start wants them.
  void SetPositions(const Positions& positions);
  // Refused while a prediction waits or is shown: the table would give the answer. The table and
  // the views are refused on the wiring board, which they do not draw.
  void ShowTruthTable(bool shown);
  void ShowClearView(bool shown);
  // Without the voltage view, the tester goes too; with the tester, the voltage view comes.
  void ShowVoltage(bool shown);
  void ShowTester(bool shown);

  // The prediction: a task's rounds, the answers, the next round, the other task, the end.
  void StartPrediction(Task task);
  void LeavePrediction();
  void SayLit(bool lit);
  void CheckLevers();
  void NextRound();
  void OtherTask();
  // Where a prediction round sets the levers: random(n) gives a number from 0 to n - 1.
  void SetRandom(std::function<int(int)> random);

  // The wiring board: a board to wire, which the circuit shown becomes the task of, with its
  // levers where the task starts them; the prediction, the truth table, the clear and the voltage
  // view end meanwhile. The wires, undone and redone; the check, whose verdict shows the setting
  // that failed. Outside the board each does nothing.
  void StartWiring(Board board);
  void LeaveWiring();
  void AddWire(Terminal from, Terminal to);
  void RemoveWire(std::size_t index);
  void UndoWiring();
  void RedoWiring();
  void CheckWiring();
  // The board's fuse F1, in the cell's lead: it trips where a setting short-circuits the cell,
  // and then the short's way stays shown and nothing else is live until it is switched on again
  // (E), which trips it again at once while the short is still there.
  bool FuseTripped() const { return fuseTripped_; }
  // The setting in which it tripped, while it is out; whether it tripped again as soon as it was
  // switched on, the short still there.
  const Positions& TrippedIn() const { return trippedIn_; }
  bool TrippedAgain() const { return trippedAgain_; }
  void SwitchFuseOn();

  // Fault finding: a fault of the circuit's table hidden in it, which the lamp and the testers
  // show and the picture does not: it colours no current, only the lamp. Each setting that the
  // levers take is seen, with the lamp; each reading of a tester with both probes placed is a
  // measurement. The views, the table, the prediction and the board end meanwhile; another
  // circuit hides another fault. The circuit switched off (F1 out) is dead: the voltage tester
  // reads 0 V, and only so does the continuity tester measure; with the voltage on it is refused.
  bool FaultFinding() const { return search_ != nullptr; }
  const FaultSearch& Search() const { return *search_; }
  void StartFaultFinding(const Fault& fault);
  // One of the circuit's faults, chosen by the model's random.
  void StartFaultFinding();
  // Another fault of the circuit's table than the one hidden, chosen by the model's random.
  void NewFaultFinding();
  void LeaveFaultFinding();
  void SwitchOff(bool off);
  // False where refused: the continuity tester while the circuit is live.
  bool ShowContinuityTester(bool shown);
  bool ContinuityTesterShown() const;
  // Between the probes: continuity; none while either is not placed, the tester is not shown,
  // or the pair is live.
  std::optional<bool> ContinuityReading() const;
  // The continuity tester's probes on a pair that is live even switched off (the cell's plus
  // before F1): it must not measure there.
  bool ContinuityRefused() const;
  // What the pupil marks as faulty, and "Prüfen" on it.
  void MarkGuess(const Guess& guess);
  void CheckGuess();

  // A probe of the tester on a terminal of the circuit shown: the first, then the second; with
  // both placed, the one placed first moves there; on a terminal that holds a probe, the probe is
  // lifted off.
  void PlaceProbe(Terminal terminal);
  void RemoveProbes();

  // Everything as a program starts: the two-way circuit in its starting positions, every view
  // off, no prediction, no probes; the listeners stay.
  void Reset();

 private:
  void changed(unsigned what);
  void solve();
  void nextRound();

  const ::Circuit* circuit_;
  Positions positions_;
  Solution solution_;
  ::Current current_;
  ::Current none_;
  bool truthTable_ = false;
  bool clearView_ = false;
  bool voltage_ = false;
  bool tester_ = false;
  std::optional<Task> task_;
  std::optional<WiringBoard> wiring_;
  std::unique_ptr<FaultSearch> search_;
  // The current the picture shows while a fault is hidden: the lamp's alone.
  ::Current lampAlone_;
  // What the pupil sees after a flip or a probe, in the fault finding.
  void seeWhatIsShown();
  // One of the circuit's faults at random, but the one named.
  Fault randomFault(const std::string& except) const;
  bool fuseTripped_ = false;
  Positions trippedIn_;
  bool trippedAgain_ = false;
  // After a change of the board: solved anew, and told.
  void wiringChanged(bool changedBoard);
  bool answered_ = false;
  bool answeredRight_ = false;
  std::function<int(int)> random_;
  PredictionRounds rounds_;
  // The tester's two probes: where each touches, which was placed last, and which the last tap
  // lifted off its terminal.
  struct ProbePair {
    std::array<std::optional<Terminal>, 2> at;
    int placedLast = 1;
    std::optional<int> lifted;
  };
  ProbePair probes_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 0;
};

// The program's one model, living as long as the program.
Model& TheModel();
