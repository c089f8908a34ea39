/*
 * Builds the names of parts and terminals and finds a terminal by its name. A part's name is a
 * letter for its kind and a number; a terminal's adds a point and its label. TerminalNamed keeps
 * no table: it builds names with TerminalName and compares them, so both directions follow one
 * rule.
 */
#include "circuit/netlist/TerminalNames.h"

#include <algorithm>

namespace {

// The how-manieth part of its kind it is, from 1, in the netlist's order.
int countOfKind(const Netlist& netlist, int part) {
  const PartKind kind = netlist.parts[part].kind;
  // The range ends one past the part, so the part counts itself: a lamp with one lamp before it
  // gives 2.
  return static_cast<int>(std::count_if(netlist.parts.begin(), netlist.parts.begin() + part + 1,
                                        [&](const Part& p) { return p.kind == kind; }));
}

}  // namespace

std::string PartName(const Circuit& circuit, int part) {
  const Part& p = circuit.netlist.parts[part];
  std::string name(1, IsSwitch(p.kind) ? 'S' : p.kind == PartKind::Lamp ? 'E' : p.kind == PartKind::Cell ? 'G' : 'X');
  if (IsSwitch(p.kind)) {
    const std::vector<Lever> levers = circuit.levers();
    // A switch is numbered by its lever's place in circuit.levers(), not by the netlist's order:
    // the lever at index 1 gives S2.
    name += std::to_string(std::find(levers.begin(), levers.end(), p.lever) - levers.begin() + 1);
  } else {
    name += std::to_string(countOfKind(circuit.netlist, part));
  }
  return name;
}

std::string TerminalLabel(PartKind kind, int index) {
  switch (kind) {
    case PartKind::Cell: return index == 1 ? "+" : "-";
    case PartKind::Lamp: return std::to_string(index + 1);
    case PartKind::OnOffSwitch:
    case PartKind::ChangeoverSwitch: return index == 0 ? "L" : std::to_string(index);
    case PartKind::IntermediateSwitch: return std::to_string(index + 1);
    case PartKind::Junction: break;
  }
  return "";
}

std::string TerminalName(const Circuit& circuit, Terminal terminal) {
  const std::string part = PartName(circuit, terminal.part);
  const std::string label = TerminalLabel(circuit.netlist.parts[terminal.part].kind, terminal.index);
  // A junction has no label, so its name is the part's alone, without a point.
  return label.empty() ? part : part + "." + label;
}

std::optional<Terminal> TerminalNamed(const Circuit& circuit, const std::string& name) {
  for (int p = 0; p < static_cast<int>(circuit.netlist.parts.size()); ++p)
    for (int t = 0; t < TerminalCount(circuit.netlist.parts[p].kind); ++t)
      if (TerminalName(circuit, {p, t}) == name) return Terminal{p, t};
  return std::nullopt;
}
