// The window's keys, as the key table lists them.
#include "window/Form1.h"
#include "window/KeyTable.h"

// Turns a key press into a command and carries it out. FormKeyDown works out the mode, lets a
// focused layer keep its own keys and looks up the row for the rest; perform then calls the
// handler or model method. Most commands only change the model, and the drawing follows from
// modelChanged.
void TForm1::FormKeyDown(TObject*, TKeyPress& Key) {
  const std::vector<KeyRow> rows = KeyRows();
  const Model& model = TheModel();
  // The first mode that holds wins: prediction before wiring, wiring before fault finding.
  const KeyMode now = Predicting()           ? KeyMode::Predicting
                      : model.Wiring()       ? KeyMode::Wiring
                      : model.FaultFinding() ? KeyMode::FaultFinding
                                             : KeyMode::Always;
  // The board's and the marking's own keys while they have the focus.
  if (ActiveControl() == WiringLayer && TWiringLayer::TakesKey(Key.key) && !Key.ctrl) return;
  // Returning before handled is set leaves the key to the layer; with Ctrl held it goes on to the
  // table.
  if (ActiveControl() == GuessLayer && TGuessLayer::TakesKey(Key.key) && !Key.ctrl) return;
  const KeyRow* row = KeyRowFor(rows, Key, now);
  if (row == nullptr || row->command == KeyCommand::BuiltIn) return;
  // Set before the repeat test, so that the repeats of a held key count as handled too, though
  // they do nothing.
  Key.handled = true;
  // A key held down acts once, not on every repeat.
  if (!Key.repeat) perform(row->command, Key.letter);
}

void TForm1::perform(KeyCommand command, char letter) {
  Model& model = TheModel();
  switch (command) {
    case KeyCommand::BuiltIn: return;
    case KeyCommand::FlipLeft: return Schalter_lClick(this);
    case KeyCommand::FlipRight: return Schalter_rClick(this);
    case KeyCommand::FlipMiddle: return Schalter_mClick(this);
    case KeyCommand::ChooseCircuit: {
      const auto& family = CircuitFamily();
      // '1' gives 0 and '5' gives 4; a character below '1' wraps to a huge index, which the size
      // test turns away.
      const size_t index = static_cast<size_t>(letter - '1');
      // The circuit already shown is not chosen again, which would put its levers back to their
      // start.
      if (index < family.size() && family[index] != &ShownCircuit()) ShowCircuit(*family[index]);
      return;
    }
    // Asks the model, not TruthTable->Visible, which is also true throughout the fault finding.
    case KeyCommand::TruthTable: return ShowTruthTable(!model.TruthTableShown());
    case KeyCommand::ClearView: return ShowClearView(!ClearViewShown());
    case KeyCommand::Voltage: return model.ShowVoltage(!model.VoltageShown());
    case KeyCommand::Tester: return model.ShowTester(!model.VoltageTesterShown());
    case KeyCommand::Prediction: return TogglePrediction();
    case KeyCommand::SaysLit: return SaysLitClick(this);
    case KeyCommand::SaysDark: return SaysDarkClick(this);
    case KeyCommand::Check: return CheckClick(this);
    case KeyCommand::NextRound: return NextClick(this);
    case KeyCommand::OtherTask: return OtherTaskClick(this);
    case KeyCommand::LeavePrediction: return LeavePrediction();
    case KeyCommand::Wiring: return ToggleWiring();
    case KeyCommand::CheckWiring: return model.CheckWiring();
    case KeyCommand::UndoWiring: return model.UndoWiring();
    case KeyCommand::RedoWiring: return model.RedoWiring();
    // The result can be dropped: where no wire is selected, the panel has already said why.
    case KeyCommand::RemoveWire: RemoveSelectedWire(); return;
    case KeyCommand::SwitchFuseOn: return model.SwitchFuseOn();
    case KeyCommand::FaultFinding: return ToggleFaultFinding();
    case KeyCommand::MarkGuess: return ToggleMarking();
    case KeyCommand::CheckGuess: return model.CheckGuess();
    case KeyCommand::ContinuityTester: return ToggleContinuityTester();
    case KeyCommand::SwitchOff: return model.SwitchOff(!model.Search().switchedOff);
    case KeyCommand::NewFault: return model.NewFaultFinding();
    case KeyCommand::SavePicture: return OnSavePicture(this);
    case KeyCommand::MakeWorksheet: return OnMakeWorksheet(this);
  }
}
