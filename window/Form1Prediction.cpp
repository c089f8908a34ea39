// The prediction mode: pupils say whether the lamp lights before they see it, or set the levers
// so that it lights and then check. While a round waits, the lamp is covered and no wire is red.
#include <algorithm>
#include <string>
#include <vector>

#include "circuit/LessonTexts.h"
#include "model/ShownTexts.h"
#include "platform/text/WordWrap.h"
#include "window/Form1.h"

namespace {

// The panel takes the truth table's place beside the picture, below "Ende" and above the
// credit line, within the layout's extent; its buttons are a finger wide and high.
constexpr int kPanelLeft = SidePanel::kLeft;
constexpr int kPanelWidth = SidePanel::kWidth;
// Two buttons and the gap fill the panel's width exactly: 96 + 8 + 96 = 200.
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 44;
constexpr int kGap = 8;
constexpr TRect kPanel{kPanelLeft, 180, kPanelLeft + kPanelWidth, 408};

// T appears only in the return type, so the caller has to name it. The control starts hidden;
// followPrediction decides when it shows.
template <class T>
T* place(TForm1* form, int left, int top, int width, int height) {
  T* control = form->template CreateControl<T>();
  form->PlaceBesidePicture(control, {left, top, left + width, top + height});
  control->Visible = false;
  return control;
}

TButton* button(TForm1* form, int left, int top, int width, int tabOrder, void (TForm1::*click)(TObject*)) {
  TButton* b = place<TButton>(form, left, top, width, kButtonHeight);
  b->TabOrder = tabOrder;
  b->OnClick = TNotifyEvent(form, click);
  return b;
}

}  // namespace

// Goes down the panel with top as the upper edge of the next row, so a changed height moves all
// that comes after it. Must run before followPrediction and showResult, which use these pointers
// unchecked.
void TForm1::placePredictionPanel() {
  int top = kPanel.Top;
  Question = place<TLabel>(this, kPanelLeft, top, kPanelWidth, 13);
  Question->SetFont(kQuestionFont);
  top += 20;
  const int second = kPanelLeft + kButtonWidth + kGap;
  SaysLit = button(this, kPanelLeft, top, kButtonWidth, 4, &TForm1::SaysLitClick);
  SaysDark = button(this, second, top, kButtonWidth, 5, &TForm1::SaysDarkClick);
  // Check has the same place and tab order as SaysLit; followPrediction shows at most one of the
  // two.
  Check = button(this, kPanelLeft, top, kButtonWidth, 4, &TForm1::CheckClick);
  top += kButtonHeight + kGap;
  for (TLabel*& line : Result) {
    line = place<TLabel>(this, kPanelLeft, top, kPanelWidth, 13);
    top += 14;
  }
  top += kGap;
  Next = button(this, kPanelLeft, top, kButtonWidth, 6, &TForm1::NextClick);
  // A press on the disabled button still gets an answer: the reason why it waits.
  Next->OnDisabledPress = TNotifyEvent(this, &TForm1::NextPressedTooSoon);
  OtherTask = button(this, second, top, kButtonWidth, 7, &TForm1::OtherTaskClick);
  top += kButtonHeight + kGap;
  ScoreLine = place<TLabel>(this, kPanelLeft, top, kPanelWidth, 13);
}

void TForm1::TogglePrediction() {
  if (Predicting())
    LeavePrediction();
  else
    StartPrediction(PredictionRounds::Task::Predict);
}

void TForm1::StartPrediction(PredictionRounds::Task task) { TheModel().StartPrediction(task); }

void TForm1::LeavePrediction() { TheModel().LeavePrediction(); }

std::string TForm1::instruction() const { return shown::Instruction(TheModel()); }

// Sets the whole panel from the model's state, whether the mode is on or off. The buttons' click
// handlers call only the model, so what they change shows here once this has run.
void TForm1::followPrediction() {
  const Model& model = TheModel();
  const bool on = model.Predicting();
  Anweisung->SetCaption(instruction());
  for (TControl* c : std::initializer_list<TControl*>{Question, Next, OtherTask, ScoreLine}) c->Visible = on;
  for (TLabel* line : Result) line->Visible = on;
  const bool predict = on && Task() == PredictionRounds::Task::Predict;
  SaysLit->Visible = SaysDark->Visible = predict;
  // predict is false outside the mode too, so on has to be asked as well.
  Check->Visible = on && !predict;
  if (on) {
    Question->SetCaption(shown::Question(model));
    Next->Enabled = !model.Asking();
    showResult(shown::Verdict(model));
    ScoreLine->SetCaption(shown::Score(model));
    TControl* next = model.Asking() ? (predict ? SaysLit : Check) : Next;
    // Read before SetActiveControl moves the focus, or it would come out false. When Next already
    // has the focus, a further call leaves the view where it is.
    const bool answered = next == Next && ActiveControl() != Next;
    SetActiveControl(next);
    // The verdict first, and "Weiter" below it as far as the view reaches.
    if (answered) ShowArea(Unite(Result[0]->BoundsRect(), Next->BoundsRect()));
  } else if (ActiveControl() != nullptr && !ActiveControl()->Visible) {
    // The focus must not stay on a control that is no longer visible, such as a button of the
    // panel just hidden.
    SetActiveControl(Ende);
  }
  // Place gives the panel's rectangle as it stands now: beside the picture it is kPanel itself,
  // below the picture {78, 792, 478, 1248}.
  RepaintArea(panel_.Place(kPanel));
}

// Wraps the text to the panel's width, 200 pixels beside the picture and 400 below it, and spreads
// it over the Result labels. result_ keeps the text whole. The wiring board shows its messages
// through this too.
void TForm1::showResult(const std::string& text) {
  result_ = text;
  const TFont& font = Result[0]->Font();
  const std::vector<std::string> lines = WrapWords(
      text, kPanelWidth * panel_.Zoom(), [&](const std::string& line) { return MeasureText(font, line).Width; });
  // Labels past the last line are emptied, so nothing of a longer text before stays; lines past
  // kResultLines are not shown.
  for (int i = 0; i < kResultLines; ++i) Result[i]->SetCaption(i < static_cast<int>(lines.size()) ? lines[i] : "");
}

void TForm1::SaysLitClick(TObject*) { TheModel().SayLit(true); }

void TForm1::NextPressedTooSoon(TObject*) { showResult(shown::WhyNextWaits(TheModel())); }

void TForm1::SaysDarkClick(TObject*) { TheModel().SayLit(false); }

void TForm1::CheckClick(TObject*) { TheModel().CheckLevers(); }

void TForm1::NextClick(TObject*) { TheModel().NextRound(); }

void TForm1::OtherTaskClick(TObject*) { TheModel().OtherTask(); }
