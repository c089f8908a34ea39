// The fault finding: a fault hidden in the circuit shown, found by flipping, measuring with the
// voltage and the continuity tester, and marking what is faulty.
#include "circuit/faults/GuessPlaces.h"
#include "model/ShownTexts.h"
#include "window/Form1.h"

namespace {

// A terminal's mark: a square round its disc.
std::vector<TPoint> squareRound(TPoint c, int half) {
  return {{c.X - half, c.Y - half},
          {c.X + half, c.Y - half},
          {c.X + half, c.Y + half},
          {c.X - half, c.Y + half},
          {c.X - half, c.Y - half}};
}

}  // namespace

void TForm1::placeGuessLayer() {
  GuessLayer = CreateControl<TGuessLayer>();
  GuessLayer->Visible = false;
  GuessLayer->Enabled = false;
  GuessLayer->GuessAt = [this](TPoint at) { return ::GuessAt(ShownCircuit().netlist, at, fingerReach()); };
  GuessLayer->Outline = [this](const Guess& guess) -> std::vector<std::vector<TPoint>> {
    const Netlist& netlist = ShownCircuit().netlist;
    if (guess.wire) return {WireWay(netlist, netlist.wires[*guess.wire])};
    if (guess.terminal)
      return {squareRound(
          TerminalPoint(netlist.parts[static_cast<size_t>(guess.terminal->part)], guess.terminal->index), 9)};
    const TRect body = BodyOf(netlist, guess);
    return {{{body.Left - 4, body.Top - 4},
             {body.Right + 4, body.Top - 4},
             {body.Right + 4, body.Bottom + 4},
             {body.Left - 4, body.Bottom + 4},
             {body.Left - 4, body.Top - 4}}};
  };
  GuessLayer->OnCancel = [this] {
    showMarking(false);
    Anweisung->SetCaption(instruction());
  };
  GuessLayer->Places = [this] { return GuessPlaces(ShownCircuit().netlist); };
  GuessLayer->Marked = []() -> std::optional<Guess> {
    return TheModel().FaultFinding() ? TheModel().Search().guess() : std::nullopt;
  };
  GuessLayer->OnMark = [this](const Guess& guess) {
    showMarking(false);
    TheModel().MarkGuess(guess);
  };
  // Where the board's layer stands in the order of Tab; the two are never shown together.
  GuessLayer->TabOrder = 9;
}

void TForm1::ToggleFaultFinding() {
  Model& model = TheModel();
  if (model.FaultFinding()) return model.LeaveFaultFinding();
  model.StartFaultFinding();
}

// While marking, the layer takes every click: the tester's terminal boxes above it take none.
void TForm1::showMarking(bool marking) {
  GuessLayer->SetMarking(marking);
  for (TPaintBox* box : TerminalBox) box->Enabled = !marking;
}

void TForm1::ToggleMarking() {
  if (!TheModel().FaultFinding()) return;
  const bool marking = !GuessLayer->Marking();
  showMarking(marking);
  if (marking) SetActiveControl(GuessLayer);
  Anweisung->SetCaption(marking ? shown::MarkingInstruction() : instruction());
}

void TForm1::ToggleContinuityTester() {
  Model& model = TheModel();
  if (!model.FaultFinding()) return;
  if (model.ShowContinuityTester(!model.ContinuityTesterShown())) return;
  // Refused while the circuit is live, as the safety rules have it.
  faultNotice_ = shown::SwitchOffFirst();
  showLesson();
}

void TForm1::followFaultFinding() {
  const Model& model = TheModel();
  const bool on = model.FaultFinding();
  faultNotice_.clear();
  const TRect picture = PictureArea();
  GuessLayer->SetBounds(picture.Left, picture.Top, picture.Width(), picture.Height());
  if (GuessLayer->Visible != on) {
    GuessLayer->CancelMode();
    showMarking(false);
  }
  GuessLayer->Visible = on;
  // Marked, the keys go back to the window's own.
  if (ActiveControl() == GuessLayer && !GuessLayer->CanFocus()) SetActiveControl(Ende);
  TruthTable->Visible = on || model.TruthTableShown();
  Anweisung->SetCaption(instruction());
  showLesson();
  TruthTable->Repaint();
}
