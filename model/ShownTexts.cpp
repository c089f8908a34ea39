#include "model/ShownTexts.h"

#include "circuit/LessonTexts.h"

namespace shown {

std::string Instruction(const Model& model) {
  if (!model.Predicting()) return model.ShownCircuit().instruction();
  return model.PredictionTask() == Model::Task::Predict ? lesson::PredictInstruction()
                                                        : lesson::MakeItLightInstruction();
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

std::string Score(const Model& model) { return lesson::Score(model.RightAnswers(), model.RoundsPlayed()); }

std::string LampStatus(const Model& model) {
  return model.CurrentHidden() ? "" : lesson::LampSentence(model.LampLit());
}

}  // namespace shown
