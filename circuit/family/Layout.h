#pragma once

#include "platform/base/Geometry.h"

// The places the circuits share, in the window's client coordinates: the lamp on the left, the
// cell on the right, the wire over the top between them, and the switches along the bottom
// wire, as the two-way circuit has them. Every circuit fits the window's layout of 760 x 432.
namespace layout {

constexpr TPoint kLamp{77, 150};
constexpr TPoint kCell{497, 155};
// Where the bottom wire turns up to the lamp and to the cell.
constexpr int kBottomWire = 330;
constexpr TPoint kLampCorner{kLamp.X, kBottomWire};
constexpr TPoint kCellCorner{kCell.X, kBottomWire};
// The switch boxes on the bottom wire: left, middle and right.
constexpr TPoint kLeftBox{100, 300};
constexpr TPoint kMiddleBox{250, 300};
constexpr TPoint kRightBox{400, 300};

// The corners of the wires that the circuits share: from the lamp's top up, across and down to
// the cell's upper plate; from the bottom wire up to the lamp, and up to the cell.
inline constexpr TPoint kTopWire[] = {{kLamp.X, 50}, {kCell.X, 50}};
inline constexpr TPoint kUpToLamp[] = {kLampCorner};
inline constexpr TPoint kUpToCell[] = {kCellCorner};

}  // namespace layout
