/*
 * Turns the state of the model or the board into the sentences the pupil reads or hears. Nothing
 * is kept between calls, so a text holds only for the state and language at the moment it is asked
 * for, and must be fetched again after a change. Names of terminals are built in steps:
 * spokenLabel gives the terminal's own label, SpokenTerminal puts the part's name before it, and
 * the sentences about wires are put together from that.
 */
#include "model/ShownTexts.h"

#include <cmath>

#include "circuit/LessonTexts.h"
#include "circuit/faults/GuessPlaces.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

namespace shown {

std::string Instruction(const Model& model) {
  // The modes are tested in this order and the first that holds decides; the circuit's own
  // instruction is left for when none of the three runs.
  if (model.Wiring()) return tr("Ziehe die Leitungen, dann prüfe mit K");
  if (model.FaultFinding()) return tr("Schalte, miss, markiere mit X, prüfe mit K");
  if (!model.Predicting()) return model.ShownCircuit().instruction();
  return model.PredictionTask() == Model::Task::Predict ? lesson::PredictInstruction()
                                                        : lesson::MakeItLightInstruction();
}

std::string WiringTask(const Model& model) {
  return trf("Verdrahte die %1; K prüft sie in jeder Stellung der Schalter.", {model.ShownCircuit().name()});
}

std::string FuseTripped(const Model& model) {
  // After a repeated trip, switching on with E would not help while the short circuit remains, so
  // this text asks for the wire to be removed instead of naming the key.
  if (model.TrippedAgain())
    return trf(
        "Die Sicherung F1 hat sofort wieder ausgelöst: Bei %1 fließt der Strom noch immer an der Lampe "
        "vorbei. Nimm erst die Leitung weg, die den Kurzschluss macht.",
        {lesson::SettingPhrase(model.ShownCircuit(), model.TrippedIn())});
  return trf(
      "Kurzschluss! Bei %1 fließt der Strom an der Lampe vorbei. Die Sicherung F1 hat ausgelöst. Mit E "
      "schaltest du sie wieder ein.",
      {lesson::SettingPhrase(model.ShownCircuit(), model.TrippedIn())});
}

namespace {

// A terminal's own name, the cell's plates in words.
std::string spokenLabel(const Circuit& task, Terminal terminal) {
  // The terminal's part is an index into this task's parts, so the terminal must belong to the
  // same task.
  const PartKind kind = task.netlist.parts[static_cast<size_t>(terminal.part)].kind;
  if (kind == PartKind::Cell) return terminal.index == 1 ? tr("Plus") : tr("Minus");
  return TerminalLabel(kind, terminal.index);
}

}  // namespace

std::string SpokenTerminal(const Circuit& task, Terminal terminal) {
  return PartName(task, terminal.part) + " " + spokenLabel(task, terminal);
}

std::string BoardTerminalButton(const Board& board, Terminal terminal, bool wireStartsHere) {
  const Circuit& task = *board.task;
  const std::string name = trf("%1, Anschluss %2", {PartName(task, terminal.part), spokenLabel(task, terminal)});
  if (wireStartsHere) return trf("%1: Leitung beginnt hier", {name});
  std::string joined;
  for (const Wire& wire : board.wires) {
    // A wire counts whichever end it was begun at, and the opposite end is named: at A, the wires
    // A–B and C–A give "B, C".
    const bool from = wire.from == terminal, to = wire.to == terminal;
    if (!from && !to) continue;
    if (!joined.empty()) joined += ", ";
    joined += SpokenTerminal(task, from ? wire.to : wire.from);
  }
  return joined.empty() ? trf("%1: frei", {name}) : trf("%1: verbunden mit %2", {name, joined});
}

std::string WireBegun(const Circuit& task, Terminal from) {
  return trf("Leitung beginnt an %1. Wähle den zweiten Anschluss.", {SpokenTerminal(task, from)});
}

std::string NoWireSelected() { return tr("Wähle zuerst eine Leitung: Tippe sie an oder erreiche sie mit Tab."); }

std::string RemoveWireButton(const Circuit& task, const Wire& wire) {
  return trf("Leitung %1 – %2 entfernen", {SpokenTerminal(task, wire.from), SpokenTerminal(task, wire.to)});
}

std::string WireLaid(const Circuit& task, const Wire& wire) {
  return trf("Leitung von %1 zu %2 gelegt.", {SpokenTerminal(task, wire.from), SpokenTerminal(task, wire.to)});
}

std::string WireRemoved(const Circuit& task, const Wire& wire) {
  return trf("Leitung von %1 zu %2 entfernt.", {SpokenTerminal(task, wire.from), SpokenTerminal(task, wire.to)});
}

std::string Question(const Model& model) {
  if (!model.Predicting()) return "";
  return model.PredictionTask() == Model::Task::Predict ? lesson::PredictionQuestion() : lesson::MakeItLightTask();
}

std::string Verdict(const Model& model) {
  // Stays empty while the round is open, since the sentences below would give the answer away.
  if (!model.Predicting() || model.Asking()) return "";
  const bool lit = model.LampLit();
  const Circuit& circuit = model.ShownCircuit();
  // The reason follows the lamp, not the answer: whoever says dark while the lamp is lit reads
  // that this was wrong, that the lamp lights, and why it lights.
  return lesson::Verdict(model.AnsweredRight()) + " " + lesson::LampSentence(lit) + " " +
         (lit ? circuit.litBecause() : circuit.darkBecause());
}

std::string WhyNextWaits(const Model& model) {
  return model.PredictionTask() == Model::Task::Predict ? tr("Erst antworten, dann weiter.")
                                                        : tr("Erst prüfen, dann weiter.");
}

std::string CurrentRowMark() { return tr("jetzt:"); }

std::string WhyTableWaits() { return tr("Die Wahrheitstabelle verriete die Antwort: Sie kommt nach der Vorhersage."); }

std::string Score(const Model& model) { return lesson::Score(model.RightAnswers(), model.RoundsPlayed()); }

std::string LampStatus(const Model& model) {
  return model.CurrentHidden() ? "" : lesson::LampSentence(model.LampLit());
}

std::string FaultPanel(const Model& model, const std::string& notice) {
  const FaultSearch& search = model.Search();
  std::string text = trf("Fehlersuche: In der %1 steckt ein Fehler.", {model.ShownCircuit().name()});
  // Sentence after sentence, a space between.
  const auto add = [&text](const std::string& sentence) {
    // The space goes in front, so the panel's text ends without one.
    text += ' ';
    text += sentence;
  };
  add(trf("Stellungen: %1, Messungen: %2, Vermutungen: %3.",
          {std::to_string(search.settingsTried()), std::to_string(search.measurements()),
           std::to_string(search.guesses())}));
  if (search.switchedOff) add(tr("Freigeschaltet: F1 ist heraus."));
  // The notice, the verdict or what is marked on a line of its own, apart from the counts.
  const std::string last = !notice.empty()    ? notice
                           : search.verdict() ? search.verdict()->words
                           : search.guess()   ? Marked(model)
                                              : "";
  // A notice hides the verdict, and a verdict hides the mark. With none of them there is no line
  // break either.
  if (!last.empty()) {
    text += '\n';
    text += last;
  }
  return text;
}

std::string Marked(const Model& model) {
  // The guess is dereferenced here, so one must be marked; FaultPanel tests for it before it
  // calls.
  return trf("Markiert: %1. K prüft.", {GuessWords(model.ShownCircuit(), *model.Search().guess())});
}

std::string MarkButton(const Circuit& circuit, const Guess& place) {
  return trf("Markieren: %1", {GuessWords(circuit, place)});
}

// As short as the other lines under the picture, which must fit beside the credit on a phone.
std::string MarkingInstruction() { return tr("Klicke auf die Stelle mit dem Fehler"); }

std::string SwitchOffFirst() { return tr("Erst freischalten!"); }

std::string TesterReading(const Model& model) {
  const auto& probes = model.Probes();
  if (model.ContinuityTesterShown()) {
    if (!probes[0] || !probes[1]) return trf("Durchgangsprüfer: %1", {tr("Anschlüsse wählen")});
    if (model.ContinuityRefused()) return trf("Durchgangsprüfer: %1", {tr("Hier liegt Spannung an.")});
    // Reached only with both probes set and the test not refused, so there is a reading to
    // dereference.
    return trf("Durchgangsprüfer: %1", {*model.ContinuityReading() ? tr("Durchgang") : tr("kein Durchgang")});
  }
  // A lifted probe is reported before missing ones, or the request to choose terminals could take
  // its place. Probes count from 0 in the model and from 1 in words: a lifted probe 0 reads
  // "Prüfspitze 1 abgenommen".
  if (const std::optional<int> lifted = model.LiftedProbe())
    return trf("Spannungsprüfer: %1", {trf("Prüfspitze %1 abgenommen", {std::to_string(*lifted + 1)})});
  if (!probes[0] || !probes[1]) return trf("Spannungsprüfer: %1", {tr("Anschlüsse wählen")});
  const std::optional<double> volts = model.Reading();
  return trf("Spannungsprüfer: %1", {lesson::TesterShows(volts)});
}

std::string TerminalButton(const Model& model, Terminal terminal) {
  const std::string name = TerminalName(model.ShownCircuit(), terminal);
  const auto& probes = model.Probes();
  // The first probe found on the terminal is named; with none on it, the name stands alone.
  for (size_t i = 0; i < probes.size(); ++i)
    if (probes[i] == terminal) return trf("%1, Prüfspitze %2", {name, std::to_string(i + 1)});
  return name;
}

}  // namespace shown
