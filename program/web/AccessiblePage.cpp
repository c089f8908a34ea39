#include "program/web/AccessiblePage.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "circuit/LessonTexts.h"
#include "circuit/faults/GuessPlaces.h"
#include "circuit/netlist/TerminalNames.h"
#include "model/Model.h"
#include "model/ShownTexts.h"
#include "platform/controls/Application.h"
#include "program/web/PageApi.h"
#include "program/web/PageCalls.h"
#include "translation/Translation.h"
#include "window/Form1.h"

namespace {

void showSwitches(const Model& model) {
  const Circuit& circuit = model.ShownCircuit();
  for (const Lever lever : {Lever::Left, Lever::Middle, Lever::Right}) {
    const Part* part = circuit.switchOn(lever);
    const std::string label = part == nullptr ? ""
                                              : lesson::SwitchName(circuit, lever) + ": " +
                                                    lesson::LeverPhrase(part->kind, At(model.ShownPositions(), lever));
    page::ShowSwitch(static_cast<int>(lever), part != nullptr, label);
  }
}

// What the lamp did in a setting: as the circuit has it, or in the fault finding as seen, and
// nothing where the setting has not been tried.
std::string lampCell(const Model& model, const Positions& positions) {
  const Circuit& circuit = model.ShownCircuit();
  if (!model.FaultFinding()) return lesson::LampWord(FindCurrent(circuit.netlist, positions).lampLit);
  const std::optional<bool> seen = model.Search().litSeenIn(positions);
  return seen ? lesson::LampWord(*seen) : "–";
}

// The table as the picture shows it, or nothing while it is hidden; in the fault finding the
// settings tried.
void showTruthTable(const Model& model) {
  const Circuit& circuit = model.ShownCircuit();
  std::string headings, rows;
  for (const Lever lever : circuit.levers()) headings += lesson::SwitchName(circuit, lever) + "\n";
  headings += lesson::LampHeading();
  for (const Positions& positions : circuit.allPositions()) {
    if (!rows.empty()) rows += "\n";
    for (const Lever lever : circuit.levers()) rows += lesson::LeverWord(circuit, lever, At(positions, lever)) + "\t";
    rows += lampCell(model, positions);
  }
  page::ShowTable(model.TruthTableShown() || model.FaultFinding(), lesson::TableTitle(), headings, rows,
                  circuit.rowOf(model.ShownPositions()), shown::CurrentRowMark());
}

// Everything that can be marked as faulty, as buttons, while a fault is sought.
void showFaultPlaces(const Model& model) {
  if (!model.FaultFinding()) return page::ShowFaultPlaces("");
  std::string names;
  for (const Guess& place : GuessPlaces(model.ShownCircuit().netlist))
    names += (names.empty() ? "" : "\n") + shown::MarkButton(model.ShownCircuit(), place);
  page::ShowFaultPlaces(names);
}

void showPrediction(const Model& model) {
  const bool predicting = model.Predicting() && model.PredictionTask() == Model::Task::Predict;
  const std::string buttons = lesson::SaysLit() + "\n" + lesson::SaysDark() + "\n" + lesson::CheckButton() + "\n" +
                              lesson::NextButton() + "\n" + lesson::OtherTaskButton();
  page::ShowPrediction(model.Predicting(), shown::Instruction(model), shown::Question(model), buttons,
                       shown::Score(model), predicting, model.Asking());
}

void showCircuit(const Model& model) {
  const Circuit& circuit = model.ShownCircuit();
  page::ShowCircuit(circuit.description(), circuit.teaches() + " " + circuit.staircase(), shown::Instruction(model));
}

// The tester's terminals and reading, while it is shown and no round covers the lamp.
void showTester(const Model& model) {
  const bool shown = model.TesterShown() && !model.CurrentHidden();
  std::string terminals;
  for (const Terminal terminal : AllTerminals(model.ShownCircuit().netlist))
    terminals += (terminals.empty() ? "" : "\n") + shown::TerminalButton(model, terminal);
  page::ShowTester(shown, shown ? terminals : "", shown ? shown::TesterReading(model) : "");
}

// What a screen reader hears of a prediction: as a round starts its question and where the
// levers rest, after a flip while it is asked the levers again, and once answered the verdict
// with the score; nothing of the lamp while the round covers it.
std::string predictionNews(const Model& model, unsigned changed) {
  if (!model.Asking()) return shown::Verdict(model) + " " + shown::Score(model);
  const std::string levers = lesson::PositionsSentence(model.ShownCircuit(), model.ShownPositions());
  return (changed & Model::Changes::Prediction) != 0 ? shown::Question(model) + " " + levers : levers;
}

// What a screen reader hears after a flip, a round, another circuit or a probe: the lamp's
// state, or the prediction's news; after a probe the tester's reading, and after a flip the
// reading too once both probes touch.
void announce(const Model& model, unsigned changed) {
  const std::string lamp = model.Predicting() ? predictionNews(model, changed) : shown::LampStatus(model);
  const bool testing = model.TesterShown() && !model.CurrentHidden();
  if (testing && (changed & Model::Changes::Probes) != 0) return page::Announce(shown::TesterReading(model));
  const bool measuring = testing && model.Probes()[0] && model.Probes()[1];
  page::Announce(measuring ? lamp + " " + shown::TesterReading(model) : lamp);
}

// The board's terminals and wires as buttons, each terminal with what it is joined to; the one
// that a wire starts from says so.
void showBoard(const Model& model) {
  if (!model.Wiring()) return page::ShowBoard(false, "", "");
  const Board& board = model.ShownBoard().board();
  const std::optional<Terminal>& started = Form1->WiringLayer->Started();
  std::string terminals, wires;
  for (const Terminal t : board.terminals())
    terminals += (terminals.empty() ? "" : "\n") + shown::BoardTerminalButton(board, t, started && *started == t);
  for (const Wire& w : board.wires) wires += (wires.empty() ? "" : "\n") + shown::RemoveWireButton(*board.task, w);
  page::ShowBoard(true, terminals, wires);
}

// The board's wires as a screen reader last heard of them, to tell it what a change laid or took;
// none before the board is opened, whose wires it hears of as its terminals.
std::optional<std::vector<Wire>> heardWires;

// What a change of the wires laid and took away, a sentence a wire.
std::string wireChanges(const Board& board) {
  std::string news;
  const auto add = [&news](const std::string& sentence) { news += (news.empty() ? "" : " ") + sentence; };
  const auto has = [](const std::vector<Wire>& wires, const Wire& w) {
    return std::any_of(wires.begin(), wires.end(), [&w](const Wire& o) { return o.from == w.from && o.to == w.to; });
  };
  if (!heardWires) heardWires = board.wires;
  for (const Wire& w : *heardWires)
    if (!has(board.wires, w)) add(shown::WireRemoved(*board.task, w));
  for (const Wire& w : board.wires)
    if (!has(*heardWires, w)) add(shown::WireLaid(*board.task, w));
  heardWires = board.wires;
  return news;
}

// On the wiring board: as it opens, the task; then what a change of the wires laid or took, then
// the verdict as the check gives it, or that the fuse has tripped, or else the lamp's state,
// which a flip after a check changes.
void announceWiring(const Model& model, unsigned changed) {
  // The board just opened, by V or by a link as by the toolbar: what to wire.
  const bool opened = !heardWires;
  const auto& verdict = model.ShownBoard().verdict();
  const std::string changes = wireChanges(model.ShownBoard().board());
  const bool checked = verdict && (changed & Model::Changes::Wiring) != 0;
  const std::string state = opened                ? shown::WiringTask(model)
                            : model.FuseTripped() ? shown::FuseTripped(model)
                            : checked             ? verdict->words
                                                  : shown::LampStatus(model);
  page::Announce(changes.empty() ? state : changes + " " + state);
}

void follow(unsigned changed) {
  const Model& model = TheModel();
  if ((changed & Model::Changes::Circuit) != 0) showCircuit(model);
  if ((changed & (Model::Changes::Circuit | Model::Changes::Levers)) != 0) showSwitches(model);
  if ((changed &
       (Model::Changes::Circuit | Model::Changes::Levers | Model::Changes::TruthTable | Model::Changes::Faults)) != 0)
    showTruthTable(model);
  if ((changed & (Model::Changes::Circuit | Model::Changes::Faults)) != 0) showFaultPlaces(model);
  if ((changed & (Model::Changes::Circuit | Model::Changes::Prediction)) != 0) showPrediction(model);
  const unsigned tester = Model::Changes::Circuit | Model::Changes::Levers | Model::Changes::Prediction |
                          Model::Changes::Voltage | Model::Changes::Probes;
  if ((changed & tester) != 0) showTester(model);
  if ((changed & (Model::Changes::Wiring | Model::Changes::Circuit)) != 0) showBoard(model);
  if (!model.Wiring()) heardWires.reset();
  // In the fault finding what is marked and the verdict on it are said; the rest as outside it.
  const bool guessed = model.FaultFinding() && changed == Model::Changes::Faults && model.Search().guess();
  if (guessed) return page::Announce(model.Search().verdict() ? model.Search().verdict()->words : shown::Marked(model));
  if (model.Wiring()) {
    if ((changed & (Model::Changes::Wiring | Model::Changes::Levers)) != 0) announceWiring(model, changed);
  } else if ((changed & (Model::Changes::Circuit | Model::Changes::Levers | Model::Changes::Prediction |
                         Model::Changes::Probes)) != 0) {
    announce(model, changed);
  }
}

// Hears the focus move in the picture.
struct FocusListener : TObject {
  void Moved(TObject*) { page::ShowFocus(static_cast<int>(Form1->FocusedControl())); }
};
FocusListener focusListener;

// A page's button, as the same act in the picture: an error shown as the loop shows it, then
// the new picture on the screen.
template <class Act>
void fromPage(Act act) {
  if (Form1 == nullptr || Application == nullptr || !Application->Running()) return;
  try {
    act();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  Form1->PresentIfDirty();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_flip(int lever) {
  fromPage([lever] { TheModel().Flip(static_cast<Lever>(lever)); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_probe(int terminal) {
  fromPage([terminal] {
    const std::vector<Terminal> terminals = AllTerminals(TheModel().ShownCircuit().netlist);
    if (terminal >= 0 && terminal < static_cast<int>(terminals.size()))
      TheModel().PlaceProbe(terminals[static_cast<size_t>(terminal)]);
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_end() {
  if (Form1 == nullptr || Application == nullptr || !Application->Running()) return;
  Form1->EndeClick(Form1->Ende);
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_board_terminal(int terminal) {
  fromPage([terminal] {
    const Model& model = TheModel();
    if (!model.Wiring()) return;
    const std::vector<Terminal> all = model.ShownBoard().board().terminals();
    if (terminal < 0 || terminal >= static_cast<int>(all.size())) return;
    const Terminal chosen = all[static_cast<size_t>(terminal)];
    const bool begins = !Form1->WiringLayer->Started();
    Form1->WiringLayer->Choose(chosen);
    // A terminal marked changes nothing of the model: the buttons say it, and so does the live
    // region, as a laid wire is said.
    showBoard(model);
    if (begins) page::Announce(shown::WireBegun(*model.ShownBoard().board().task, chosen));
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_board_remove(int wire) {
  fromPage([wire] {
    if (wire >= 0) TheModel().RemoveWire(static_cast<size_t>(wire));
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_mark_place(int place) {
  fromPage([place] {
    Model& model = TheModel();
    if (!model.FaultFinding()) return;
    const std::vector<Guess> places = GuessPlaces(model.ShownCircuit().netlist);
    if (place >= 0 && place < static_cast<int>(places.size())) model.MarkGuess(places[static_cast<size_t>(place)]);
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_predict(int action) {
  fromPage([action] {
    Model& model = TheModel();
    switch (action) {
      case 0: model.SayLit(true); break;
      case 1: model.SayLit(false); break;
      case 2: model.CheckLevers(); break;
      case 3: model.NextRound(); break;
      default: model.OtherTask(); break;
    }
  });
}

void ShowAccessiblePageInLanguage(const TForm1& form) {
  page::SetTexts(std::string(LanguageCode(CurrentLanguage())), TheModel().ShownCircuit().description(),
                 lesson::Credit(), lesson::EndedNote(), lesson::RestartButton());
  follow(Model::Changes::All);
  page::ShowFocus(static_cast<int>(form.FocusedControl()));
}

void ConnectAccessiblePage(TForm1& form) {
  form.OnActiveControlChange = TNotifyEvent(&focusListener, &FocusListener::Moved);
  ShowAccessiblePageInLanguage(form);
  TheModel().Listen(follow);
  page::Listen();
}
