#pragma once

#include <string>

#include "circuit/faults/Faults.h"

// The fault of --fehlersuche: the one of the circuit's table by that name, or for an empty name
// one of them at random. The name has been checked against the table.
Fault ChosenFault(const Circuit& circuit, const std::string& name);
