// The two-pole voltage tester in the voltage view: a box on every terminal of the circuit that
// takes a probe, and the reading beside the picture.
#include <algorithm>

#include "circuit/VoltageView.h"
#include "model/ShownTexts.h"
#include "window/Form1.h"

namespace {

// A terminal's box at least: the terminal's disc and a little around it.
constexpr int kTerminalBox = 20;
// The reading stands above the truth table's place, below "Ende".
constexpr TRect kReading{SidePanel::kLeft, 178, SidePanel::kLeft + SidePanel::kWidth, 192};
// After the prediction's buttons in the tab order.
constexpr int kFirstTabOrder = 10;

}  // namespace

void TForm1::placeTester() {
  TesterReading = CreateControl<TLabel>();
  PlaceBesidePicture(TesterReading, kReading);
  TesterReading->Visible = false;
}

void TForm1::followTester() {
  const Model& model = TheModel();
  const bool shown = model.TesterShown() && !model.CurrentHidden();
  const Netlist& netlist = ShownCircuit().netlist;
  const std::vector<Terminal> terminals = AllTerminals(netlist);
  // Boxes are made as a circuit first needs them, and kept.
  while (TerminalBox.size() < terminals.size()) {
    TPaintBox* box = CreateControl<TPaintBox>();
    box->TabStop = true;
    box->TabOrder = kFirstTabOrder + static_cast<int>(TerminalBox.size());
    box->OnClick = TNotifyEvent(this, &TForm1::terminalClick);
    TerminalBox.push_back(box);
  }
  for (size_t i = 0; i < TerminalBox.size(); ++i) {
    TerminalBox[i]->Visible = shown && i < terminals.size();
    if (i >= terminals.size()) continue;
    // A finger's reach round the probe's point, however small the picture is drawn.
    const int reach = std::max(kTerminalBox / 2, fingerReach());
    const TRect target = ProbeTarget(netlist.parts[terminals[i].part], terminals[i].index, reach);
    TerminalBox[i]->SetBounds(target.Left, target.Top, target.Right - target.Left, target.Bottom - target.Top);
  }
  if (ActiveControl() != nullptr && !ActiveControl()->Visible) SetActiveControl(Ende);
  const std::string reading = shown ? shown::TesterReading(model) : "";
  if (reading == TesterReading->Caption() && shown == TesterReading->Visible) return;
  TesterReading->SetCaption(reading);
  TesterReading->Visible = shown;
  RepaintArea(panel_.Place(kReading));
}

void TForm1::terminalClick(TObject* Sender) {
  const std::vector<Terminal> terminals = AllTerminals(ShownCircuit().netlist);
  for (size_t box = 0; box < TerminalBox.size() && box < terminals.size(); ++box)
    if (Sender == TerminalBox[box]) TheModel().PlaceProbe(terminals[box]);
}
