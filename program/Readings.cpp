#include "program/Readings.h"

#include <cmath>

#include "circuit/LessonTexts.h"
#include "circuit/netlist/NodalAnalysis.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

std::string ReadingsText(const Circuit& circuit, const Positions& positions) {
  const Solution solution = Solve(circuit.netlist, positions);
  std::string text;
  for (int p = 0; p < static_cast<int>(circuit.netlist.parts.size()); ++p)
    for (int t = 0; t < TerminalCount(circuit.netlist.parts[p].kind); ++t) {
      const auto& volts = solution.volts[p][t];
      text += TerminalName(circuit, {p, t}) + "\t" + (volts ? lesson::Volts(*volts) : lesson::Open()) + "\n";
    }
  for (size_t w = 0; w < circuit.netlist.wires.size(); ++w) {
    const Wire& wire = circuit.netlist.wires[w];
    const double amps = solution.wireAmps[w];
    const bool backwards = amps < 0;
    text += TerminalName(circuit, backwards ? wire.to : wire.from) + "\t" +
            TerminalName(circuit, backwards ? wire.from : wire.to) + "\t" +
            (solution.shortCircuit && std::abs(amps) > 1e-9 ? tr("Kurzschluss") : lesson::Amps(std::abs(amps))) + "\n";
  }
  return text;
}
