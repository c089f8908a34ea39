#pragma once

#include "circuit/netlist/Netlist.h"
#include "platform/canvas/Canvas.h"

// The marks and levers of the family's switches, alike in the picture, the clear view and the
// voltage view. A terminal is a ring, so that it is not taken for a junction's filled dot; the
// two-way circuit keeps the discs of its own routines. A closed lever is drawn set off from the
// wire it closes, so that a closed switch still reads as a switch; the intermediate switch's two
// levers are coupled by a dashed line, as one switch.
enum class TerminalMark { Disc, Ring };

// The mark of the circuit's switch terminals.
TerminalMark TerminalMarkOf(bool drawnByTwoWayRoutines);
// A terminal's mark: a 16 px circle around its centre drawn with a 4 px pen, in the colour; the
// pen's width is left at 4.
void DrawTerminalMark(TCanvas& c, TPoint centre, TColor colour, TerminalMark mark);

// Where wires branch: a small filled dot, 11 px across.
void DrawJunctionMark(TCanvas& c, TPoint centre, TColor colour);

struct LeverLine {
  TPoint from, to;
};
// Where the lever of one of the switch's inner links lies, in the coordinates TerminalPoint
// gives: from its pivot to the edge of the contact it rests on, or the contact's centre where
// the lever crosses the box anyway (a changeover or a crossed intermediate switch).
LeverLine LeverOf(const Part& part, InnerLink link);
// The intermediate switch's coupling between its two levers, dashed, 2 px wide, in black; points
// are moved by -origin.
void DrawCoupling(TCanvas& c, const Part& part, const Positions& positions, TPoint origin);
