// Setting and flipping the switch positions, each followed by drawing the whole schematic; and
// what the window does when the model changes.
#include "window/Form1.h"

void TForm1::modelChanged(unsigned changed) {
  if ((changed & Model::Changes::Circuit) != 0) followCircuit();
  if ((changed & (Model::Changes::Circuit | Model::Changes::Probes | Model::Changes::Voltage | Model::Changes::Levers |
                  Model::Changes::Prediction)) != 0)
    followTester();
  if ((changed & (Model::Changes::Circuit | Model::Changes::Prediction)) != 0) followPrediction();
  if ((changed &
       (Model::Changes::Circuit | Model::Changes::Prediction | Model::Changes::Wiring | Model::Changes::Levers)) != 0)
    followWiring();
  if ((changed &
       (Model::Changes::Circuit | Model::Changes::Faults | Model::Changes::Levers | Model::Changes::Probes)) != 0)
    followFaultFinding();
  if ((changed & Model::Changes::TruthTable) != 0)
    TruthTable->Visible = TheModel().TruthTableShown() || TheModel().FaultFinding();
  // A circuit of other parts: everything anew.
  if ((changed & Model::Changes::Circuit) != 0) return Repaint();
  // Wires gone leave nothing behind: the picture anew.
  if ((changed & Model::Changes::Wiring) != 0) RepaintArea(PictureArea());
  if ((changed & Model::Changes::TruthTable) != 0) RepaintArea(TruthTable->BoundsRect());
  // Taking a view away needs the picture drawn afresh beneath it, and the voltage view's marks
  // and probes go only so.
  // On the board and in the fault finding, the layers' marks lie over what a flip draws, and the
  // probes on the picture: all anew.
  const bool layered = TheModel().Wiring() || TheModel().FaultFinding();
  if ((changed & (Model::Changes::ClearView | Model::Changes::Voltage | Model::Changes::Faults)) != 0 ||
      ((changed & Model::Changes::Probes) != 0 && (TheModel().VoltageShown() || layered)) ||
      ((changed & Model::Changes::Levers) != 0 && layered))
    RepaintArea(PictureArea());
  else if ((changed & (Model::Changes::Levers | Model::Changes::Probes)) != 0)
    redraw();
  if ((changed & Model::Changes::Levers) != 0) TruthTable->Repaint();
}

Positions TForm1::drawnPositions() const { return forFile_ ? forFile_->positions : TheModel().ShownPositions(); }

bool TForm1::drawnCurrentHidden() const { return forFile_ ? false : TheModel().CurrentHidden(); }

TwoWayScene TForm1::twoWayScene() const {
  const Positions positions = drawnPositions();
  return {.Stellung_l = positions.left, .Stellung_r = positions.right, .currentHidden = drawnCurrentHidden()};
}

void TForm1::zeichneAlles() {
  if (ShownCircuit().drawnByTwoWayRoutines && !TheModel().Wiring() && !TheModel().FaultFinding()) {
    zeichneSchalter_l();
    zeichneSchalter_r();
    // The switch boxes' places in the window, taken as coordinates of the picture beneath.
    zeichneLeitungen(kSchalter_lAt.X, kSchalter_lAt.Y, kSchalter_rAt.X, kSchalter_rAt.Y);
    zeichneStromkreis(80, 150, 40);
  } else {
    drawFromNetlist();
  }
  if (ClearViewShown()) drawClearView();
  if (TheModel().VoltageShown()) drawVoltageView();
}

void TForm1::zeichneClick(TObject*) {
  TheModel().SetPositions(ShownCircuit().start);
  zeichneAlles();
}

// A repaint shows what the user has switched; only creating the window starts afresh.
void TForm1::FormPaint(TObject*) { zeichneAlles(); }

// Each flip draws at once, while the model tells of it.
void TForm1::Schalter_lClick(TObject*) { TheModel().Flip(Lever::Left); }

void TForm1::Schalter_rClick(TObject*) { TheModel().Flip(Lever::Right); }

void TForm1::Schalter_mClick(TObject*) { TheModel().Flip(Lever::Middle); }

void TForm1::ShowTruthTable(bool shown) { TheModel().ShowTruthTable(shown); }

void TForm1::EndeClick(TObject*) { Close(); }
