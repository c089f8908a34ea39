#pragma once

#include <string>

#include "circuit/faults/Faults.h"

// The fault finding on paper, two A4 pages: "Fehlersuche", the circuit with its terminals named,
// a record of measurements to fill in ("Messprotokoll") and lines for the fault; the answer page
// the fault, the record with the lamp as the faulty circuit has it and the readings at the
// terminals in the first setting where the fault shows.
std::string FaultWorksheetBytes(const Circuit& circuit, const Fault& fault, bool grey);
