/*
 * Builds the main window's controls, joins them to the model and lays them out again when the
 * window's shape changes. The constructor resets the model, creates the controls and then starts
 * listening, so that later model changes arrive through modelChanged. Controls beside the picture
 * are kept in besidePicture_ with their layout rectangles, from which panel_ works out their real
 * places, either beside the picture or below it. FormResize switches panel_ between the two, and
 * placePanel then moves and redraws what depends on it.
 */
#include "window/Form1.h"

#include <utility>

#include "circuit/LessonTexts.h"
#include "translation/Translation.h"

TForm1* Form1 = nullptr;

namespace {

template <class T>
T* place(TForm* form, int left, int top, int width, int height) {
  T* control = form->template CreateControl<T>();
  control->SetBounds(left, top, width, height);
  return control;
}

}  // namespace

TForm1::~TForm1() {
  // The listener registered by the constructor holds this, so it must go before the form does.
  TheModel().Ignore(listening_);
  // Cleared only if it still points here, so that destroying one form leaves a pointer to another
  // intact.
  if (Form1 == this) Form1 = nullptr;
}

TForm1::TForm1(TFormOwner* owner) : TForm(owner) {
  // A new main window starts as the program does, whatever an earlier one left.
  TheModel().Reset();
  // Read after the reset, so the caption, instruction and table below belong to the circuit the
  // model starts with.
  const Circuit* circuit_ = &TheModel().ShownCircuit();
  // The window.
  SetCaption(circuit_->caption());
  // These bounds count once the window is restored, as it opens maximized; the zoom tests then
  // expect a client area of 536 by 348.
  SetBounds(192, 107, 544, 375);
  Color = clBtnFace;
  Font = kWindowFont;
  WindowState = wsMaximized;
  OnCreate = TNotifyEvent(this, &TForm1::zeichneClick);
  OnPaint = TNotifyEvent(this, &TForm1::FormPaint);
  OnKeyDown = TKeyEvent(this, &TForm1::FormKeyDown);
  OnResize = TNotifyEvent(this, &TForm1::FormResize);

  // The controls, in the order in which they are created and stacked.
  PB1 = place<TPaintBox>(this, -3, 0, 556, 369);

  // In the order of Lever's values: placeSwitchReach indexes SwitchReach by lever, so another
  // order here would make a box flip the wrong switch.
  const TNotifyEvent flips[] = {TNotifyEvent(this, &TForm1::Schalter_lClick),
                                TNotifyEvent(this, &TForm1::Schalter_mClick),
                                TNotifyEvent(this, &TForm1::Schalter_rClick)};
  // Created before the switches, and so stacked apart from them. They have no bounds yet and stay
  // hidden until placeSwitchReach gives them both.
  for (int lever = 0; lever < 3; ++lever) {
    SwitchReach[lever] = CreateControl<TPaintBox>();
    SwitchReach[lever]->OnClick = flips[lever];
    SwitchReach[lever]->Visible = false;
  }

  Schalter_r = place<TPaintBox>(this, kSchalter_rAt.X, kSchalter_rAt.Y, kSchalterSize, kSchalterSize);
  Schalter_r->OnClick = TNotifyEvent(this, &TForm1::Schalter_rClick);
  Schalter_r->TabStop = true;
  Schalter_r->TabOrder = 3;

  Schalter_l = place<TPaintBox>(this, kSchalter_lAt.X, kSchalter_lAt.Y, kSchalterSize, kSchalterSize);
  Schalter_l->OnClick = TNotifyEvent(this, &TForm1::Schalter_lClick);
  Schalter_l->TabStop = true;
  Schalter_l->TabOrder = 1;

  // Tab goes left to right: between the outer two.
  Schalter_m = place<TPaintBox>(this, kSchalter_lAt.X, kSchalter_lAt.Y, kSchalterSize, kSchalterSize);
  Schalter_m->OnClick = TNotifyEvent(this, &TForm1::Schalter_mClick);
  Schalter_m->TabStop = true;
  Schalter_m->TabOrder = 2;
  Schalter_m->Visible = false;

  // Labels size themselves to their text.
  Anweisung = place<TLabel>(this, 64, 408, 442, 24);
  Anweisung->SetFont({.Name = "MS Sans Serif", .Height = -19, .Color = clWindowText, .Style = {fsBold}});
  Anweisung->SetCaption(circuit_->instruction());

  Autor = CreateControl<TLabel>();
  PlaceBesidePicture(Autor, {624, 416, 760, 429});

  Ende = CreateControl<TButton>();
  // Edges, not a size as in place: left, top, right, bottom, here a button 75 wide and 25 high
  // before panel_ moves or enlarges it.
  PlaceBesidePicture(Ende, {624, 144, 699, 169});
  Ende->TabOrder = 0;
  Ende->OnClick = TNotifyEvent(this, &TForm1::EndeClick);

  // Within the layout's extent, below the button: showing it moves no scroll bar.
  TruthTable = CreateControl<TTruthTable>();
  TruthTable->circuit = circuit_;
  placeTruthTable();
  TruthTable->Visible = false;

  // These calls come before showCaptions, which writes to SaysLit, Check, Next and other controls
  // not yet set above.
  placePredictionPanel();
  placeLesson();
  placeTester();
  placeWiringLayer();
  placeGuessLayer();
  showCaptions();
  // Last, because modelChanged works on the controls; the handle is kept for the destructor.
  listening_ = TheModel().Listen([this](unsigned changed) { modelChanged(changed); });
}

TForm1::Focusable TForm1::FocusedControl() const {
  const std::pair<const TControl*, Focusable> controls[] = {{Ende, Focusable::Ende},
                                                            {Schalter_l, Focusable::LeftSwitch},
                                                            {Schalter_m, Focusable::MiddleSwitch},
                                                            {Schalter_r, Focusable::RightSwitch},
                                                            {SaysLit, Focusable::SaysLit},
                                                            {SaysDark, Focusable::SaysDark},
                                                            {Check, Focusable::Check},
                                                            {Next, Focusable::Next},
                                                            {OtherTask, Focusable::OtherTask}};
  // Compares pointers, so a control missing from this list and from TerminalBox is reported as
  // None.
  for (const auto& [control, focusable] : controls)
    if (control == ActiveControl()) return focusable;
  // Terminals are numbered from FirstTerminal by their index, so box 2 is FirstTerminal + 2; the
  // enum must keep those values free.
  for (size_t box = 0; box < TerminalBox.size(); ++box)
    if (TerminalBox[box] == ActiveControl())
      return static_cast<Focusable>(static_cast<int>(Focusable::FirstTerminal) + static_cast<int>(box));
  return Focusable::None;
}

void TForm1::showCaptions() {
  Ende->Caption = tr("Ende");
  SaysLit->Caption = lesson::SaysLit();
  SaysDark->Caption = lesson::SaysDark();
  Check->Caption = lesson::CheckButton();
  Next->Caption = lesson::NextButton();
  OtherTask->Caption = lesson::OtherTaskButton();
  Autor->SetCaption(lesson::Credit());
}

// The new language must be set beforehand, since tr reads the current one.
void TForm1::ShowInLanguage() {
  showCaptions();
  // Everything the model shows, in the new words, and drawn anew.
  modelChanged(Model::Changes::All);
}

void TForm1::PlaceBesidePicture(TControl* control, const TRect& beside) {
  // The untouched layout rectangle is stored, not the placed one, so each later change of
  // arrangement starts from the same numbers.
  besidePicture_.emplace_back(control, beside);
  const TRect at = panel_.Place(beside);
  control->SetBounds(at.Left, at.Top, at.Width(), at.Height());
}

TPoint TForm1::StackedExtent() const {
  // A separate SidePanel is asked, so the extent can be measured while the controls are still
  // beside the picture, without moving them.
  SidePanel below;
  below.SetBelow(true);
  TPoint extent{PictureArea().Right, Anweisung->Top + Anweisung->Height};
  for (const auto& [control, beside] : besidePicture_) {
    const TRect at = below.Place(beside);
    extent = {std::max(extent.X, at.Right), std::max(extent.Y, at.Bottom)};
  }
  return extent;
}

void TForm1::placeTruthTable() {
  // Right-aligned within the column, below "Ende": showing it moves no scroll bar.
  const TRect column = panel_.Place({SidePanel::kLeft, 200, SidePanel::kLeft + SidePanel::kWidth, 200});
  // The size depends on Font, so the table has to be placed again after the font changes.
  const int width = truth_table::WidthFor(ShownCircuit(), Font);
  TruthTable->SetBounds(column.Right - width, column.Top, width, truth_table::HeightFor(ShownCircuit(), Font));
}

void TForm1::placeSwitchReach() {
  for (const Lever lever : {Lever::Left, Lever::Middle, Lever::Right}) {
    const TPaintBox* box = SwitchBox(lever);
    TPaintBox* reach = SwitchReach[static_cast<int>(lever)];
    // Grown by the margin on all four sides: the corner moves out by one margin, and the size
    // takes two to cover the far side as well.
    reach->SetBounds(box->Left - kReachMargin, box->Top - kReachMargin, box->Width + 2 * kReachMargin,
                     box->Height + 2 * kReachMargin);
    // Offered only in the stacked arrangement, and not for a switch that is itself hidden, such as
    // the middle one at the start.
    reach->Visible = panel_.Below() && box->Visible;
  }
}

void TForm1::FormResize(TObject*) {
  // Strictly taller than wide: 400 by 700 stacks, 700 by 700 does not.
  const bool below = StacksWhenUpright && ClientHeight() > ClientWidth();
  // Most resizes keep the arrangement, and then nothing needs placing again.
  if (below == panel_.Below()) return;
  panel_.SetBelow(below);
  placePanel();
}

void TForm1::placePanel() {
  // Enlarged from the constant rather than from the present Font, so repeated switches do not add
  // up. It comes first because placeTruthTable measures with Font.
  Font = panel_.Enlarged(kWindowFont);
  for (const auto& [control, beside] : besidePicture_) {
    const TRect at = panel_.Place(beside);
    control->SetBounds(at.Left, at.Top, at.Width(), at.Height());
    // SetBounds has just given the label the rectangle's size; this fits it to its text again.
    if (auto* label = dynamic_cast<TLabel*>(control)) label->AdjustSize();
  }
  Question->SetFont(panel_.Enlarged(kQuestionFont));
  placeTruthTable();
  placeSwitchReach();
  showLesson();
  showResult(result_);
}

TRect TForm1::PictureArea() const {
  TRect area = PB1->BoundsRect();
  // The outer switches may reach beyond the paint box, so their bounds are joined to it.
  for (const TPaintBox* box : {Schalter_l, Schalter_r}) area = Unite(area, box->BoundsRect());
  // Cuts off what lies left of or above the client area: PB1 starts at -3, but the picture starts
  // at 0.
  return Intersect(area, {0, 0, area.Right, area.Bottom});
}
