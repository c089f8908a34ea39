#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circuit/faults/Diagnosis.h"

// Where a pupil can point at a fault in the circuit's picture: a wire along its way, a terminal,
// a part's body, the fuse F1 in the cell's line; in the picture's coordinates.

// The points a wire runs through, from end to end.
std::vector<TPoint> WireWay(const Netlist& netlist, const Wire& wire);
// What a point reaches, from this far: a terminal first, then the fuse, then a wire, then a
// part; none where nothing is near. Junctions are the wires' and no part of their own.
std::optional<Guess> GuessAt(const Netlist& netlist, TPoint at, int reach);
// Everything that can be marked, in the order the keyboard goes through it: the parts and the
// fuse, then the parts' terminals, then the wires.
std::vector<Guess> GuessPlaces(const Netlist& netlist);
// What is marked, in words: "die Leitung S1.1 – S2.1", "den Anschluss S1.L", "das Teil S1",
// "die Sicherung F1".
std::string GuessWords(const Circuit& circuit, const Guess& guess);
// The part's body, as a pointer finds it.
TRect PartBody(const Part& part);
// A guess at a part or the fuse: the room it points at.
TRect BodyOf(const Netlist& netlist, const Guess& guess);
