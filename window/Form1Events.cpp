// Setting and flipping the switch positions, each followed by drawing the whole schematic.
#include "circuit/SwitchPositions.h"
#include "window/Form1.h"

void TForm1::zeichneAlles() {
  if (circuit_->drawnByTwoWayRoutines) {
    zeichneSchalter_l();
    zeichneSchalter_r();
    // The switch boxes' places in the window, taken as coordinates of the picture beneath.
    zeichneLeitungen(kSchalter_lAt.X, kSchalter_lAt.Y, kSchalter_rAt.X, kSchalter_rAt.Y);
    zeichneStromkreis(80, 150, 40);
  } else {
    drawFromNetlist();
  }
  if (clearView_) drawClearView();
}

void TForm1::zeichneClick(TObject*) {
  Stellung_r = circuit_->start.right;
  Stellung_l = circuit_->start.left;
  Stellung_m = circuit_->start.middle;
  zeichneAlles();
}

// A repaint shows what the user has switched; only creating the window starts afresh.
void TForm1::FormPaint(TObject*) { zeichneAlles(); }

void TForm1::Schalter_lClick(TObject*) { flip(Lever::Left); }

void TForm1::Schalter_rClick(TObject*) { flip(Lever::Right); }

void TForm1::Schalter_mClick(TObject*) { flip(Lever::Middle); }

void TForm1::flip(Lever lever) {
  if (!switchesFlip() || circuit_->switchOn(lever) == nullptr) return;
  std::int32_t& position = lever == Lever::Left ? Stellung_l : lever == Lever::Right ? Stellung_r : Stellung_m;
  position = position == 0 ? 1 : 0;
  redraw();
  positionsFlipped();
}

void TForm1::positionsFlipped() {
  TruthTable->Repaint();
  OnFlip(this);
}

void TForm1::ShowTruthTable(bool shown) {
  // While pupils predict, the table would give the answer away.
  if (TruthTable->Visible == shown || (shown && Predicting())) return;
  TruthTable->Visible = shown;
  RepaintArea(TruthTable->BoundsRect());
  OnTruthTable(this);
}

void TForm1::EndeClick(TObject*) { Close(); }

void TForm1::shortcut(TKeyPress& Key) {
  const bool save = Key.key == ::Key::Letter && Key.letter == 's';
  const bool sheet = Key.key == ::Key::Letter && Key.letter == 'p';
  if (!save && !sheet) return;
  Key.handled = true;
  if (Key.repeat) return;
  if (save)
    OnSavePicture(this);
  else
    OnMakeWorksheet(this);
}

void TForm1::FormKeyDown(TObject* Sender, TKeyPress& Key) {
  if (Key.ctrl) return shortcut(Key);
  if (!Key.repeat && (predictionKey(Key) || circuitKey(Key))) {
    Key.handled = true;
    return;
  }
  const bool left = Key.key == ::Key::Left || (Key.key == ::Key::Letter && Key.letter == 'l');
  const bool right = Key.key == ::Key::Right || (Key.key == ::Key::Letter && Key.letter == 'r');
  const bool middle = Key.key == ::Key::Letter && Key.letter == 'm';
  const bool table = Key.key == ::Key::Letter && Key.letter == 't';
  const bool clear = Key.key == ::Key::Letter && Key.letter == 'd';
  if (!left && !right && !middle && !table && !clear) return;
  Key.handled = true;
  // A key held down acts once, not on every repeat.
  if (Key.repeat) return;
  if (table) return ShowTruthTable(!TruthTable->Visible);
  if (clear) return ShowClearView(!clearView_);
  if (left)
    Schalter_lClick(Sender);
  else if (right)
    Schalter_rClick(Sender);
  else
    Schalter_mClick(Sender);
}
