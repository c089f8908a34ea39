/*
 * Solves the circuit, with its fault if one is given, and words the results. ReadingsText takes
 * the terminals' lines from TerminalReadings and solves once more for the wires' currents, since
 * TerminalReadings returns only strings. Both walk the given circuit's own netlist, so parts the
 * fault adds get no line.
 */
#include "program/Readings.h"

#include <cmath>

#include "circuit/LessonTexts.h"
#include "circuit/netlist/NodalAnalysis.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

std::vector<std::pair<std::string, std::string>> TerminalReadings(const Circuit& circuit, const Positions& positions,
                                                                  const std::optional<Fault>& fault) {
  // The fault's extra junctions come after the circuit's parts: the circuit's terminals keep
  // their places.
  const FaultyCircuit faulty(circuit, fault);
  const Solution solution = Solve(faulty.netlist(), positions);
  std::vector<std::pair<std::string, std::string>> readings;
  for (const Terminal terminal : AllTerminals(circuit.netlist)) {
    const auto& volts = solution.volts[terminal.part][terminal.index];
    // A terminal without a voltage reads as open, which is different from zero volts.
    readings.emplace_back(TerminalName(circuit, terminal), volts ? lesson::Volts(*volts) : lesson::Open());
  }
  return readings;
}

std::string ReadingsText(const Circuit& circuit, const Positions& positions, const std::optional<Fault>& fault) {
  const FaultyCircuit faulty(circuit, fault);
  const Solution solution = Solve(faulty.netlist(), positions);
  std::string text;
  for (const auto& [terminal, reading] : TerminalReadings(circuit, positions, fault)) {
    text += terminal;
    text += "\t";
    text += reading;
    text += "\n";
  }
  // The index is shared with the faulty netlist's solution, so a fault must leave the circuit's
  // wires at their places.
  for (size_t w = 0; w < circuit.netlist.wires.size(); ++w) {
    const Wire& wire = circuit.netlist.wires[w];
    const double amps = solution.wireAmps[w];
    // A current of -0.02 swaps the wire's ends and prints as 0.02; zero keeps the order from, to.
    const bool backwards = amps < 0;
    text += TerminalName(circuit, backwards ? wire.to : wire.from) + "\t" +
            TerminalName(circuit, backwards ? wire.from : wire.to) + "\t" +
            (solution.shortCircuit && std::abs(amps) > 1e-9 ? tr("Kurzschluss") : lesson::Amps(std::abs(amps))) + "\n";
  }
  return text;
}
