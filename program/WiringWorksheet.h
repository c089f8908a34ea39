#pragma once

#include <string>

#include "circuit/board/Board.h"

// The wiring board on paper, two A4 pages: "Verdrahte die Wechselschaltung", the task's parts
// with their named terminals and the board's wires (none for a task unwired) and the rule the
// check applies; the answer page the circuit wired, the check's verdict and its wires in words.
std::string WiringWorksheetBytes(const Board& board, bool grey);
