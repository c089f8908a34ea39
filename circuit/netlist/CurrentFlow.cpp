/*
 * Turns the solver's signed currents into the yes-or-no marks of a Current. CurrentOf starts from
 * NoCurrent's blank marks and sets those that current reaches; its solution must come from the
 * same netlist and positions, as FindCurrent ensures by solving first.
 */
#include "circuit/netlist/CurrentFlow.h"

#include <cmath>

namespace {

// Below this, a current is the rounding of the equations, not a flow.
constexpr double kFlows = 1e-9;

}  // namespace

Current NoCurrent(const Netlist& netlist) {
  Current current;
  current.wireLive.assign(netlist.wires.size(), false);
  current.flowsFromTo.assign(netlist.wires.size(), false);
  // The new arrays are value-initialised, so their flags start false.
  current.terminalLive.resize(netlist.parts.size());
  current.linkLive.resize(netlist.parts.size());
  return current;
}

Current CurrentOf(const Netlist& netlist, const Solution& solution, const Positions& positions) {
  Current current = NoCurrent(netlist);
  current.shortCircuit = solution.shortCircuit;
  const auto markTerminal = [&](Terminal t) { current.terminalLive[t.part][t.index] = true; };
  for (size_t w = 0; w < netlist.wires.size(); ++w) {
    if (std::abs(solution.wireAmps[w]) <= kFlows) continue;
    current.wireLive[w] = true;
    // A wire at -0.02 A is live with this flag false: its current runs from to to from.
    current.flowsFromTo[w] = solution.wireAmps[w] > 0;
    markTerminal(netlist.wires[w].from);
    markTerminal(netlist.wires[w].to);
  }
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p) {
    const Part& part = netlist.parts[p];
    // lights has its own threshold and is false in a short circuit, so a lamp's link can be live
    // while the lamp stays dark.
    if (part.kind == PartKind::Lamp && solution.lights(p)) current.lampLit = true;
    // InnerLinks lists nothing for a cell, so the loop below would leave its plates unmarked.
    if (part.kind == PartKind::Cell && std::abs(solution.linkAmps[p][0]) > kFlows) {
      markTerminal({p, 0});
      markTerminal({p, 1});
    }
    const std::vector<InnerLink> links = InnerLinks(part, positions);
    for (int l = 0; l < static_cast<int>(links.size()); ++l) {
      if (std::abs(solution.linkAmps[p][l]) <= kFlows) continue;
      current.linkLive[p][l] = true;
      markTerminal({p, links[l].from});
      markTerminal({p, links[l].to});
    }
  }
  return current;
}

Current FindCurrent(const Netlist& netlist, const Positions& positions) {
  return CurrentOf(netlist, Solve(netlist, positions), positions);
}
