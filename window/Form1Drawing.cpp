// Each drawing routine on the paint box it belongs to.
#include "circuit/ClearView.h"
#include "circuit/Positions.h"
#include "circuit/SwitchSymbols.h"
#include "circuit/VoltageView.h"
#include "circuit/WiresSourceLamp.h"
#include "window/Form1.h"

// Paints the schematic for screen and file alike, since each routine takes its positions from
// drawnPositions, which a file's setting overrides. The two-way routines share one twoWayScene, so
// switches and wires agree. The clear and voltage views go over them on PB1, called last by
// zeichneAlles.
void TForm1::zeichneSchalter_l() { DrawLeftSwitch(*Schalter_l->Canvas(), twoWayScene()); }

void TForm1::zeichneSchalter_r() { DrawRightSwitch(*Schalter_r->Canvas(), twoWayScene()); }

void TForm1::zeichneLeitungen(int X1, int Y1, int X2, int Y2) {
  DrawTravellerWires(*PB1->Canvas(), X1, Y1, X2, Y2, twoWayScene());
}

void TForm1::zeichneStromkreis(int X, int Y, int R) { DrawSupplyLoopAndLamp(*PB1->Canvas(), X, Y, R, twoWayScene()); }

void TForm1::drawClearView() {
  const TRect picture = PB1->BoundsRect();
  // drawnCurrentHidden is false for every file, so withCurrent is asked separately; without that a
  // question on paper would show the current.
  DrawClearView(*PB1->Canvas(), {picture.Left, picture.Top}, ShownCircuit(), drawnPositions(),
                drawnCurrentHidden() || (forFile_ && !forFile_->withCurrent), TheModel().VoltageShown());
}

void TForm1::drawVoltageView() {
  const TRect picture = PB1->BoundsRect();
  const Model& model = TheModel();
  const Positions positions = drawnPositions();
  // The model's solution holds for its own positions; a file may show others, so its circuit is
  // solved anew.
  const Solution solution = forFile_ ? Solve(ShownCircuit().netlist, positions) : model.Solved();
  // A question on paper shows nothing that tells the answer.
  const bool hidden = drawnCurrentHidden() || (forFile_ && !forFile_->withCurrent);
  DrawVoltageView(*PB1->Canvas(), {picture.Left, picture.Top}, ShownCircuit(), positions, solution,
                  forFile_ ? std::array<std::optional<Terminal>, 2>{} : model.Probes(), hidden);
}

void TForm1::redraw() {
  if (ClearViewShown() || TheModel().VoltageShown())
    RepaintArea(PictureArea());
  else
    zeichneAlles();
}

void TForm1::ShowClearView(bool shown) { TheModel().ShowClearView(shown); }
