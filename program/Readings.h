#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "circuit/family/Circuit.h"
#include "circuit/faults/Faults.h"

// What --messwerte prints: the circuit's readings in these positions, a line a terminal (its name
// and its voltage against the cell's minus plate, or that it is open) and then a line a wire (its
// ends, in the way the current takes where it flows, and the current), the fields apart by tabs,
// in the program's language. In a short circuit the wires' lines say so instead of a current.
// With a fault hidden in the circuit, the readings of the faulty circuit, as a pupil would
// measure them at its terminals: an answer key.
std::string ReadingsText(const Circuit& circuit, const Positions& positions, const std::optional<Fault>& fault = {});
// Each terminal's name and its reading against the minus plate, "4,5 V" or open.
std::vector<std::pair<std::string, std::string>> TerminalReadings(const Circuit& circuit, const Positions& positions,
                                                                  const std::optional<Fault>& fault = {});
