// Each drawing routine on the paint box it belongs to.
#include "circuit/SwitchSymbols.h"
#include "circuit/WiresSourceLamp.h"
#include "window/Form1.h"

void TForm1::zeichneSchalter_l() { DrawLeftSwitch(*Schalter_l->Canvas()); }

void TForm1::zeichneSchalter_r() { DrawRightSwitch(*Schalter_r->Canvas()); }

void TForm1::zeichneLeitungen(int X1, int Y1, int X2, int Y2) { DrawTravellerWires(*PB1->Canvas(), X1, Y1, X2, Y2); }

void TForm1::zeichneStromkreis(int X, int Y, int R) { DrawSupplyLoopAndLamp(*PB1->Canvas(), X, Y, R); }
