#pragma once

#include <vector>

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

// From the lamp's top up, across and down to the cell's upper plate.
inline std::vector<TPoint> TopWire() { return {{kLamp.X, 50}, {kCell.X, 50}}; }

}  // namespace layout
