// Which circuit of the family the window shows: its switch boxes where its switches stand, its
// title and instruction, its levers where it starts them, and everything drawn anew.
#include "circuit/SwitchPositions.h"
#include "circuit/netlist/NetlistDrawing.h"
#include "platform/text/WordWrap.h"
#include "window/Form1.h"

TPaintBox* TForm1::SwitchBox(Lever lever) const {
  switch (lever) {
    case Lever::Left: return Schalter_l;
    case Lever::Middle: return Schalter_m;
    case Lever::Right: break;
  }
  return Schalter_r;
}

namespace {

// Right of the picture, above "Ende", within the layout's extent.
constexpr TRect kLessonArea{560, 8, 760, 8 + TForm1::kLessonLines * 14};

}  // namespace

void TForm1::placeLesson() {
  for (int i = 0; i < kLessonLines; ++i) {
    Lesson[i] = CreateControl<TLabel>();
    Lesson[i]->SetBounds(kLessonArea.Left, kLessonArea.Top + 14 * i, kLessonArea.Width(), 13);
  }
  showLesson();
}

// Measures with the labels' own font, so the breaks suit the width of kLessonArea. Every label is
// set on each call, to blank past the last line, so that a shorter text leaves nothing of the
// previous one; lines beyond kLessonLines are not shown.
void TForm1::showLesson() {
  const TFont& font = Lesson[0]->Font();
  const std::string text = circuit_->teaches() + " " + circuit_->staircase();
  const std::vector<std::string> lines =
      WrapWords(text, kLessonArea.Width(), [&](const std::string& line) { return MeasureText(font, line).Width; });
  for (int i = 0; i < kLessonLines; ++i) Lesson[i]->SetCaption(i < static_cast<int>(lines.size()) ? lines[i] : "");
}

bool TForm1::CircuitLampLit() const { return FindCurrent(circuit_->netlist, ShownPositions()).lampLit; }

// Keeps the circuit's address, not a copy, so the circuit must live as long as it is shown.
// circuit_ changes first because showLesson reads it, and Repaint waits until boxes, table and
// positions match it.
void TForm1::ShowCircuit(const Circuit& circuit) {
  circuit_ = &circuit;
  for (Lever lever : {Lever::Left, Lever::Middle, Lever::Right}) {
    TPaintBox* box = SwitchBox(lever);
    const Part* part = circuit.switchOn(lever);
    box->Visible = part != nullptr;
    if (part != nullptr) box->SetBounds(part->at.X, part->at.Y, kSchalterSize, kSchalterSize);
  }
  // Moves the focus off a box that has just been hidden, such as the middle switch when the new
  // circuit has none.
  if (ActiveControl() != nullptr && !ActiveControl()->Visible) SetActiveControl(Ende);
  SetCaption(circuit.caption());
  showLesson();
  // During a prediction the line holds the mode's own text, so the new instruction is put aside
  // for later.
  if (Predicting())
    clickInstruction_ = circuit.instruction();
  else
    Anweisung->SetCaption(circuit.instruction());
  TruthTable->circuit = &circuit;
  // The right edge stays at 760, so a wider table grows to the left.
  TruthTable->SetBounds(760 - truth_table::WidthFor(circuit), TruthTable->Top, truth_table::WidthFor(circuit),
                        truth_table::HeightFor(circuit));
  SetShownPositions(circuit.start);
  rounds_.play(circuit);
  // A round of the prediction starts afresh in the new circuit.
  if (Predicting()) StartPrediction(Task());
  Repaint();
  OnCircuit(this);
}

void TForm1::drawFromNetlist() {
  const Positions positions = ShownPositions();
  const Current current = CurrentHidden ? NoCurrent(circuit_->netlist) : FindCurrent(circuit_->netlist, positions);
  const auto& parts = circuit_->netlist.parts;
  for (int p = 0; p < static_cast<int>(parts.size()); ++p)
    if (IsSwitch(parts[p].kind))
      DrawSwitchPart(*SwitchBox(parts[p].lever)->Canvas(), circuit_->netlist, p, positions, current);
  // Parts are placed in window coordinates while PB1 begins at -3, 0, so its corner goes along
  // with the netlist.
  const TRect picture = PB1->BoundsRect();
  DrawWiresCellAndLamp(*PB1->Canvas(), {picture.Left, picture.Top}, circuit_->netlist, current, CurrentHidden);
}

bool TForm1::circuitKey(TKeyPress& Key) {
  if (Key.key != ::Key::Digit) return false;
  const auto& family = CircuitFamily();
  // '1' gives index 0; '0' wraps to a huge index and fails the size check below.
  const size_t index = static_cast<size_t>(Key.letter - '1');
  if (index >= family.size()) return false;
  // The digit of the circuit already shown counts as taken but leaves its levers and any running
  // round alone.
  if (family[index] != circuit_) ShowCircuit(*family[index]);
  return true;
}
