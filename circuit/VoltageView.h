#pragma once

#include <array>
#include <optional>

#include "circuit/family/Circuit.h"
#include "circuit/netlist/NodalAnalysis.h"
#include "platform/canvas/Canvas.h"

// Where a terminal's voltage against the cell's minus plate lies: at the + plate's, at the −
// plate's, between the two (across a lamp), or open.
enum class VoltageClass { Plus, Minus, Between, Open };
VoltageClass ClassOf(const std::optional<double>& volts);

// Each class's colour: plus and minus 3:1 against the window's silver and against each other;
// between and open told apart by their marks, as no third and fourth colour can be 3:1 from
// both the others and the silver. And each class's sign that is not colour: + and − marks along
// the wires, a tilde between, open wires dashed.
TColor VoltageColour(VoltageClass voltage);

// Where the tester's probe touches a terminal, in the window's client coordinates: on the
// terminal, but at the cell above its − plate and at the + plate's end, for the plates lie too
// close for two probes.
TPoint ProbePoint(const Part& part, int index);
// Where a click or a tap places the probe: within reach of the probe's point, and at the cell
// its plate too, up to the middle between the plates.
TRect ProbeTarget(const Part& part, int index, int reach);

// The tester's probes alone, where they touch (1 and 2), for a picture without the view: the
// canvas keeps its pen, brush and font.
void DrawProbes(TCanvas& c, TPoint origin, const Netlist& netlist,
                const std::array<std::optional<Terminal>, 2>& placed);
// The voltage view over the picture, on the canvas beneath it whose top-left corner lies at
// origin in the window: every wire, lever, terminal and plate in its class's colour, marks on
// the wires, the tester's probes where they touch (1 and 2), and a legend. Nothing of it while
// the current is hidden: the voltages would tell the answer.
void DrawVoltageView(TCanvas& c, TPoint origin, const Circuit& circuit, const Positions& positions,
                     const Solution& solution, const std::array<std::optional<Terminal>, 2>& probes,
                     bool currentHidden);
