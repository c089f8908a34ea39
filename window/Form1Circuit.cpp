// Which circuit of the family the window shows: its switch boxes where its switches stand, its
// title and instruction, its levers where it starts them, and everything drawn anew.
#include "circuit/ClearView.h"
#include "circuit/VoltageView.h"
#include "circuit/board/FuseSymbol.h"
#include "circuit/netlist/NetlistDrawing.h"
#include "model/ShownTexts.h"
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
constexpr TRect kLessonArea{SidePanel::kLeft, 8, SidePanel::kLeft + SidePanel::kWidth, 8 + TForm1::kLessonLines * 14};

}  // namespace

void TForm1::placeLesson() {
  for (int i = 0; i < kLessonLines; ++i) {
    Lesson[i] = CreateControl<TLabel>();
    PlaceBesidePicture(Lesson[i],
                       {kLessonArea.Left, kLessonArea.Top + 14 * i, kLessonArea.Right, kLessonArea.Top + 14 * i + 13});
  }
  showLesson();
}

void TForm1::showLesson() {
  const TFont& font = Lesson[0]->Font();
  const Circuit& circuit = ShownCircuit();
  // In the fault finding the lines say how the search stands.
  const std::string text = TheModel().FaultFinding() ? shown::FaultPanel(TheModel(), faultNotice_)
                                                     : circuit.teaches() + " " + circuit.staircase();
  const std::vector<std::string> lines =
      WrapWords(text, kLessonArea.Width() * panel_.Zoom(),
                [&](const std::string& line) { return MeasureText(font, line).Width; });
  for (int i = 0; i < kLessonLines; ++i) Lesson[i]->SetCaption(i < static_cast<int>(lines.size()) ? lines[i] : "");
}

void TForm1::ShowCircuit(const Circuit& circuit) { TheModel().ChooseCircuit(circuit); }

void TForm1::followCircuit() {
  const Circuit& circuit = ShownCircuit();
  for (Lever lever : {Lever::Left, Lever::Middle, Lever::Right}) {
    TPaintBox* box = SwitchBox(lever);
    const Part* part = circuit.switchOn(lever);
    box->Visible = part != nullptr;
    if (part != nullptr) box->SetBounds(part->at.X, part->at.Y, kSchalterSize, kSchalterSize);
  }
  placeSwitchReach();
  if (ActiveControl() != nullptr && !ActiveControl()->Visible) SetActiveControl(Ende);
  SetCaption(circuit.caption());
  showLesson();
  Anweisung->SetCaption(instruction());
  TruthTable->circuit = &circuit;
  placeTruthTable();
}

void TForm1::drawFuse(const Current& current, bool hidden) {
  const auto& parts = ShownCircuit().netlist.parts;
  for (size_t p = 0; p < parts.size(); ++p) {
    if (parts[p].kind != PartKind::Cell) continue;
    const TPoint at = parts[p].at, origin{PB1->Left, PB1->Top};
    const bool live = !hidden && (current.terminalLive[p][0] || current.terminalLive[p][1]);
    // Out while the fault finding has the circuit switched off; whole on paper and in a file,
    // which show the circuit in its setting, not what the pupil did to the fuse.
    const bool out =
        !forFile_ && (TheModel().FuseTripped() || (TheModel().FaultFinding() && TheModel().Search().switchedOff));
    DrawFuse(*PB1->Canvas(), {at.X - origin.X, at.Y - origin.Y}, out, live);
  }
}

void TForm1::drawFromNetlist() {
  const Positions positions = drawnPositions();
  const bool hidden = drawnCurrentHidden();
  // On the wiring board, the pupil's wires.
  const Netlist netlist = TheModel().ShownNetlist();
  const Current current = forFile_ ? FindCurrent(netlist, positions) : TheModel().ShownCurrent();
  const auto& parts = netlist.parts;
  for (int p = 0; p < static_cast<int>(parts.size()); ++p)
    if (IsSwitch(parts[p].kind)) DrawSwitchPart(*SwitchBox(parts[p].lever)->Canvas(), netlist, p, positions, current);
  const TRect picture = PB1->BoundsRect();
  DrawWiresCellAndLamp(*PB1->Canvas(), {picture.Left, picture.Top}, netlist, current, hidden);
  if (TheModel().Wiring() || TheModel().FaultFinding()) {
    drawFuse(current, hidden || (forFile_ && !forFile_->withCurrent));
    // The terminals named, as the board's file and the check name them.
    DrawPartNames(*PB1->Canvas(), {picture.Left, picture.Top}, ShownCircuit(), TheModel().FaultFinding());
  }
  if (TheModel().FaultFinding() && TheModel().TesterShown() && !forFile_)
    DrawProbes(*PB1->Canvas(), {picture.Left, picture.Top}, netlist, TheModel().Probes());
}
