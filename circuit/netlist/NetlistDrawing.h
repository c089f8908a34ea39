#pragma once

#include "circuit/netlist/CurrentFlow.h"
#include "platform/canvas/Canvas.h"

// A netlist drawn in the two-way circuit's style: 4 px wires and levers, 16 px terminal rings
// (PartSymbols.h), small filled dots where wires branch, the cell's two plates and the crossed
// lamp; live parts red and a lit lamp yellow, the rest
// black and a dark lamp silver. Dark parts are drawn first, so that where a live wire meets a
// dark one the live path runs unbroken.

// A switch on its own box's canvas, in the box's coordinates, over its box cleared.
void DrawSwitchPart(TCanvas& c, const Netlist& netlist, int part, const Positions& positions, const Current& current);
// The wires, their junctions, the cell and the lamp on a canvas whose top-left corner lies at
// origin in the window. A covered lamp shows neither lit nor dark.
void DrawWiresCellAndLamp(TCanvas& c, TPoint origin, const Netlist& netlist, const Current& current, bool lampCovered);
