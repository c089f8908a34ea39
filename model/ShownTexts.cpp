#include "model/ShownTexts.h"

#include <cmath>

#include "circuit/LessonTexts.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

namespace shown {

std::string Instruction(const Model& model) {
  if (model.Wiring()) return tr("Ziehe die Leitungen, dann prüfe mit K");
  if (!model.Predicting()) return model.ShownCircuit().instruction();
  return model.PredictionTask() == Model::Task::Predict ? lesson::PredictInstruction()
                                                        : lesson::MakeItLightInstruction();
}

std::string WiringTask(const Model& model) {
  return trf("Verdrahte die %1; K prüft sie in jeder Stellung der Schalter.", {model.ShownCircuit().name()});
}

std::string FuseTripped() {
  return tr("Kurzschluss! Die Sicherung F1 hat ausgelöst. Mit E schaltest du sie wieder ein.");
}

std::string BoardTerminalButton(const std::string& name, bool wireStartsHere, bool free) {
  if (wireStartsHere) return trf("%1, Leitung beginnt hier", {name});
  return free ? trf("%1, frei", {name}) : name;
}

std::string RemoveWireButton(const std::string& from, const std::string& to) {
  return trf("Leitung %1 – %2 entfernen", {from, to});
}

std::string Question(const Model& model) {
  if (!model.Predicting()) return "";
  return model.PredictionTask() == Model::Task::Predict ? lesson::PredictionQuestion() : lesson::MakeItLightTask();
}

std::string Verdict(const Model& model) {
  if (!model.Predicting() || model.Asking()) return "";
  const bool lit = model.LampLit();
  const Circuit& circuit = model.ShownCircuit();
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

std::string TesterReading(const Model& model) {
  const auto& probes = model.Probes();
  if (!probes[0] || !probes[1]) return trf("Spannungsprüfer: %1", {tr("Anschlüsse wählen")});
  const std::optional<double> volts = model.Reading();
  return trf("Spannungsprüfer: %1", {volts ? lesson::Volts(std::abs(*volts)) : tr("keine Verbindung")});
}

std::string TerminalButton(const Model& model, Terminal terminal) {
  const std::string name = TerminalName(model.ShownCircuit(), terminal);
  const auto& probes = model.Probes();
  for (size_t i = 0; i < probes.size(); ++i)
    if (probes[i] == terminal) return trf("%1, Prüfspitze %2", {name, std::to_string(i + 1)});
  return name;
}

}  // namespace shown
