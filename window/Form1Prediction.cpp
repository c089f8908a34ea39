// The prediction mode: pupils say whether the lamp lights before they see it, or set the levers
// so that it lights and then check. While a round waits, the lamp is covered and no wire is red.
#include <algorithm>
#include <string>
#include <vector>

#include "circuit/LessonTexts.h"
#include "circuit/Positions.h"
#include "circuit/SwitchPositions.h"
#include "platform/text/WordWrap.h"
#include "window/Form1.h"

namespace {

// The panel takes the truth table's place beside the picture, below "Ende" and above the
// credit line, within the layout's extent; its buttons are a finger wide and high.
constexpr int kPanelLeft = 560;
constexpr int kPanelWidth = 200;
// Two buttons and the gap between them fill the panel's width exactly: 96 + 8 + 96 = 200.
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 44;
constexpr int kGap = 8;
// The bottom edge limits how many result lines fit. The column laid out below ends at 325 plus 14
// for each result line, so five lines end at 395, while a sixth would end at 409, past 408.
constexpr TRect kPanel{kPanelLeft, 180, kPanelLeft + kPanelWidth, 408};

// Controls start out hidden, so the panel stays out of sight until showPanel makes it visible.
template <class T>
T* place(TForm* form, int left, int top, int width, int height) {
  T* control = form->template CreateControl<T>();
  control->SetBounds(left, top, width, height);
  control->Visible = false;
  return control;
}

TButton* button(TForm1* form, int left, int top, int width, const std::string& caption, int tabOrder,
                void (TForm1::*click)(TObject*)) {
  TButton* b = place<TButton>(form, left, top, width, kButtonHeight);
  b->Caption = caption;
  b->TabOrder = tabOrder;
  b->OnClick = TNotifyEvent(form, click);
  return b;
}

}  // namespace

// Stacks the panel from top to bottom, with top carrying the height already used. Check takes the
// same place and tab order as SaysLit, which works because showRound leaves just one of the two
// visible.
void TForm1::placePredictionPanel() {
  int top = kPanel.Top;
  Question = place<TLabel>(this, kPanelLeft, top, kPanelWidth, 13);
  Question->SetFont({.Name = "MS Sans Serif", .Height = -11, .Color = clWindowText, .Style = {fsBold}});
  top += 20;
  const int second = kPanelLeft + kButtonWidth + kGap;
  SaysLit = button(this, kPanelLeft, top, kButtonWidth, lesson::SaysLit(), 4, &TForm1::SaysLitClick);
  SaysDark = button(this, second, top, kButtonWidth, lesson::SaysDark(), 5, &TForm1::SaysDarkClick);
  Check = button(this, kPanelLeft, top, kButtonWidth, lesson::CheckButton(), 4, &TForm1::CheckClick);
  top += kButtonHeight + kGap;
  for (TLabel*& line : Result) {
    line = place<TLabel>(this, kPanelLeft, top, kPanelWidth, 13);
    top += 14;
  }
  top += kGap;
  Next = button(this, kPanelLeft, top, kButtonWidth, lesson::NextButton(), 6, &TForm1::NextClick);
  OtherTask = button(this, second, top, kButtonWidth, lesson::OtherTaskButton(), 7, &TForm1::OtherTaskClick);
  top += kButtonHeight + kGap;
  ScoreLine = place<TLabel>(this, kPanelLeft, top, kPanelWidth, 13);
}

// While predicting, the levers are the question and must stay put. When the pupil is to light the
// lamp they move until the verdict, and then stay as they were judged.
bool TForm1::switchesFlip() const {
  return !Predicting() || (Task() == PredictionRounds::Task::MakeItLight && !answered_);
}

void TForm1::TogglePrediction() {
  if (Predicting())
    LeavePrediction();
  else
    StartPrediction(PredictionRounds::Task::Predict);
}

// Enters the mode, and also changes the task while it is already running.
void TForm1::StartPrediction(PredictionRounds::Task task) {
  // The table would give the answer away.
  ShowTruthTable(false);
  // Saved only on entry. On a change of task the caption is already a prediction instruction, and
  // LeavePrediction would then put that back instead of the window's own.
  if (!Predicting()) clickInstruction_ = Anweisung->Caption();
  Anweisung->SetCaption(task == PredictionRounds::Task::Predict ? lesson::PredictInstruction()
                                                                : lesson::MakeItLightInstruction());
  // Must be set before showRound, which reads the task to choose the positions.
  task_ = task;
  showPanel(true);
  showRound();
}

// The levers stay where the round left them, and the score in rounds_ is kept for the next time
// the mode starts.
void TForm1::LeavePrediction() {
  if (!Predicting()) return;
  task_.reset();
  CurrentHidden = false;
  Anweisung->SetCaption(clickInstruction_);
  showPanel(false);
  redraw();
  TruthTable->Repaint();
  panelChanged();
}

// Showing turns on the buttons of both tasks at once, so showRound has to follow to hide those
// that don't belong.
void TForm1::showPanel(bool shown) {
  for (TControl* c : std::initializer_list<TControl*>{Question, SaysLit, SaysDark, Check, Next, OtherTask, ScoreLine})
    c->Visible = shown;
  for (TLabel* line : Result) line->Visible = shown;
  // Keyboard focus must not remain on a control that has just been hidden.
  if (!shown && ActiveControl() != nullptr && !ActiveControl()->Visible) SetActiveControl(Ende);
  RepaintArea(kPanel);
}

void TForm1::showRound() {
  const PredictionRounds::Pair pair = rounds_.nextRound(*task_);
  SetShownPositions(pair);
  answered_ = false;
  // Set before redraw, or the new positions would be painted with the answer in view.
  CurrentHidden = true;
  const bool predict = *task_ == PredictionRounds::Task::Predict;
  Question->SetCaption(predict ? lesson::PredictionQuestion() : lesson::MakeItLightTask());
  SaysLit->Visible = SaysDark->Visible = predict;
  Check->Visible = !predict;
  Next->Enabled = false;
  showResult("");
  ScoreLine->SetCaption(lesson::Score(rounds_.right(), rounds_.played()));
  redraw();
  TruthTable->Repaint();
  SetActiveControl(predict ? SaysLit : Check);
  RepaintArea(kPanel);
  panelChanged();
}

// right is about the pupil, lit about the lamp: saying dark when the lamp is on gives right false
// and lit true. The callers score the answer while working out the arguments, so the score line
// written here already counts this round.
void TForm1::showVerdict(bool right, bool lit) {
  answered_ = true;
  CurrentHidden = false;
  redraw();
  showResult(lesson::Verdict(right) + " " + lesson::LampSentence(lit) + " " +
             (lit ? circuit_->litBecause() : circuit_->darkBecause()));
  ScoreLine->SetCaption(lesson::Score(rounds_.right(), rounds_.played()));
  Next->Enabled = true;
  SetActiveControl(Next);
  RepaintArea(kPanel);
  panelChanged();
}

// Wraps by the first label's font and empties the labels left over, so no words of an earlier
// verdict remain. Text beyond the last label is dropped.
void TForm1::showResult(const std::string& text) {
  const TFont& font = Result[0]->Font();
  const std::vector<std::string> lines =
      WrapWords(text, kPanelWidth, [&](const std::string& line) { return MeasureText(font, line).Width; });
  for (int i = 0; i < kResultLines; ++i) Result[i]->SetCaption(i < static_cast<int>(lines.size()) ? lines[i] : "");
}

void TForm1::panelChanged() { OnPrediction(this); }

// The task is checked here because predictionKey calls the handler directly, even when its button
// is hidden.
void TForm1::SaysLitClick(TObject*) {
  if (!Asking() || Task() != PredictionRounds::Task::Predict) return;
  showVerdict(rounds_.answer(true, ShownPositions()), CircuitLampLit());
}

void TForm1::SaysDarkClick(TObject*) {
  if (!Asking() || Task() != PredictionRounds::Task::Predict) return;
  showVerdict(rounds_.answer(false, ShownPositions()), CircuitLampLit());
}

void TForm1::CheckClick(TObject*) {
  if (!Asking() || Task() != PredictionRounds::Task::MakeItLight) return;
  showVerdict(rounds_.check(ShownPositions()), CircuitLampLit());
}

// The w key gets here even while the button is disabled, so the verdict is required here too.
void TForm1::NextClick(TObject*) {
  if (Predicting() && answered_) showRound();
}

void TForm1::OtherTaskClick(TObject*) {
  if (!Predicting()) return;
  StartPrediction(Task() == PredictionRounds::Task::Predict ? PredictionRounds::Task::MakeItLight
                                                            : PredictionRounds::Task::Predict);
}

// True means the key is used up, even if the handler it reached did nothing: j while the lamp is
// to be lit changes nothing, yet goes no further. Letters not listed, such as l and r, return
// false and can still move the levers.
bool TForm1::predictionKey(TKeyPress& Key) {
  if (Key.key == ::Key::Escape && Predicting()) {
    LeavePrediction();
    return true;
  }
  if (Key.key != ::Key::Letter) return false;
  if (Key.letter == 'p') {
    TogglePrediction();
    return true;
  }
  if (!Predicting()) return false;
  switch (Key.letter) {
    case 'j':
    case 'y': SaysLitClick(this); return true;
    case 'n': SaysDarkClick(this); return true;
    case 'k': CheckClick(this); return true;
    case 'w': NextClick(this); return true;
    case 'a': OtherTaskClick(this); return true;
    // The table stays hidden while pupils predict.
    case 't': return true;
    default: return false;
  }
}
