#pragma once

#include <optional>
#include <string>

#include "circuit/family/Circuit.h"

// The names of a circuit's parts and terminals, as the clear view labels them and the readings,
// the tester, the screen reader and the boards write them: the switches S1, S2, S3 from left to
// right, the lamp E1, the cell G1, where wires meet X1, X2; a terminal as its part's name and its
// own joined by a point: G1.+ and G1.- (the plates), E1.1 and E1.2 (the lamp's top and bottom),
// S1.L, S1.1 and S1.2 (a changeover switch's common terminal and its upper and lower contact),
// S1.L and S1.1 (an on/off switch's pivot and contact), S2.1 to S2.4 (an intermediate switch's
// upper and lower left, upper and lower right).
std::string PartName(const Circuit& circuit, int part);
// A terminal's own name within its part.
std::string TerminalLabel(PartKind kind, int index);
std::string TerminalName(const Circuit& circuit, struct Terminal terminal);
// The terminal of that name; none where the circuit has none.
std::optional<struct Terminal> TerminalNamed(const Circuit& circuit, const std::string& name);
