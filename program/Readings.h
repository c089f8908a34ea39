#pragma once

#include <string>

#include "circuit/family/Circuit.h"

// What --messwerte prints: the circuit's readings in these positions, a line a terminal (its name
// and its voltage against the cell's minus plate, or that it is open) and then a line a wire (its
// ends, in the way the current takes where it flows, and the current), the fields apart by tabs,
// in the program's language. In a short circuit the wires' lines say so instead of a current.
std::string ReadingsText(const Circuit& circuit, const Positions& positions);
