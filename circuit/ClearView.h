#pragma once

#include <vector>

#include "circuit/family/Circuit.h"
#include "circuit/netlist/CurrentFlow.h"
#include "platform/canvas/Canvas.h"

// The clear view, for pupils who see red poorly and for apprentices, drawn over the picture on
// the canvas beneath it, whose top-left corner lies at origin in the window: the current's path
// twice as wide and darker, with arrows the way the current flows (from + round to −); S1, S2, …
// at the switches from left to right, E1 at the lamp, G1 with + and – at the cell; each
// changeover and intermediate switch's common terminal marked L and its travellers 1 and 2; and a
// legend. While the current is hidden, only the names, the marks and the legend. Under the
// voltage view, whose colours tell plus, minus and open, the path is white: the current shows by
// its width and arrows alone, never in a colour the voltage view gives a meaning.
void DrawClearView(TCanvas& c, TPoint origin, const Circuit& circuit, const Positions& positions, bool currentHidden,
                   bool underVoltage);

// The names alone, as the clear view sets them, for the wiring board and the fault finding, the
// junctions' (X1, …) where the picture shows them: the canvas keeps its pen, brush and font.
void DrawPartNames(TCanvas& c, TPoint origin, const Circuit& circuit, bool withJunctions);
// The room a part's name takes beside it (a switch's above its box), in the circuit's
// coordinates; empty for a junction, which has none.
TRect PartNameBox(const Part& part);
// Every label the board sets at the part: its name, the cell's + and –, a switch's L, 1 and 2.
std::vector<TRect> PartLabelBoxes(const Part& part);

// The path's colour in the clear view: 4:1 against the window's silver, where the picture's red
// has 2.2:1.
constexpr TColor kClearViewLive = 0x0000B0;
constexpr int kClearViewPathWidth = 8;
constexpr TColor kClearViewOverVoltage = clWhite;
