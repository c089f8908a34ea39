/*
 * Builds the table of single faults a circuit can have and turns a chosen one into a changed
 * netlist. FaultsOf derives the table from the parts and wires, and FaultNamed searches it by
 * name. FaultyCircuit copies the netlist and applies the fault by moving wire ends or marking a
 * part, so the circuit itself stays as it was. Faults refer to wires and parts by index, which
 * holds because the copy keeps their order and adds junctions only at the end.
 */
#include "circuit/faults/Faults.h"

#include <algorithm>

#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

namespace {

// The name must differ between the two positions of one switch, since faults are looked up and
// compared by name.
std::string contactName(const Circuit& circuit, const Part& part, int p, int position) {
  if (part.kind == PartKind::IntermediateSwitch)
    return "kontakt-" + PartName(circuit, p) + (position == 0 ? "-gerade" : "-gekreuzt");
  // A changeover switch's position 1 closes its contact 1, position 0 its contact 2; an on/off
  // switch's position 1 its contact.
  const int contact = part.kind == PartKind::ChangeoverSwitch && position == 0 ? 2 : 1;
  // For a changeover switch, position 0 gives the name of terminal 2 and position 1 that of
  // terminal 1.
  return "kontakt-" + TerminalName(circuit, {p, contact});
}

}  // namespace

// For the two-way circuit this gives 5 broken wires, 10 loose terminals, 4 swaps, 4 contacts, and
// one each of filament, cell and fuse: 26 faults.
std::vector<Fault> FaultsOf(const Circuit& circuit) {
  const Netlist& netlist = circuit.netlist;
  std::vector<Fault> faults;
  for (std::size_t w = 0; w < netlist.wires.size(); ++w) {
    const Wire& wire = netlist.wires[w];
    faults.push_back({.kind = Fault::Kind::BrokenWire,
                      .name = "unterbrochen-" + TerminalName(circuit, wire.from) + "-" + TerminalName(circuit, wire.to),
                      .wire = w});
  }
  const auto& parts = netlist.parts;
  // A terminal with no wire on it has nothing that could come loose, so it gets no entry below.
  const std::vector<Terminal> unwired = UnwiredTerminals(netlist);
  for (int p = 0; p < static_cast<int>(parts.size()); ++p) {
    // Junctions stand for joined wires and have no terminal that a pupil could mark.
    if (parts[p].kind == PartKind::Junction) continue;
    for (int t = 0; t < TerminalCount(parts[p].kind); ++t)
      if (std::find(unwired.begin(), unwired.end(), Terminal{p, t}) == unwired.end())
        faults.push_back({.kind = Fault::Kind::LooseTerminal,
                          .name = "lose-" + TerminalName(circuit, {p, t}),
                          .terminal = Terminal{p, t},
                          .part = p});
  }
  // Each changeover switch gives two swaps, terminal 0 with 1 and 0 with 2. Contacts 1 and 2
  // exchanged with each other are not in the table.
  for (int p = 0; p < static_cast<int>(parts.size()); ++p)
    if (parts[p].kind == PartKind::ChangeoverSwitch)
      for (int contact : {1, 2})
        faults.push_back(
            {.kind = Fault::Kind::SwappedTerminals,
             .name = "vertauscht-" + TerminalName(circuit, {p, 0}) + "-" + TerminalName(circuit, {p, contact}),
             .terminal = Terminal{p, 0},
             .part = p,
             .other = {p, contact}});
  for (int p = 0; p < static_cast<int>(parts.size()); ++p) {
    if (!IsSwitch(parts[p].kind)) continue;
    // An on/off switch connects only in position 1, so there is no contact to fail in position 0.
    // The others connect in both, and 1 comes first so that contact 1 is listed before contact 2.
    const std::vector<int> positions =
        parts[p].kind == PartKind::OnOffSwitch ? std::vector<int>{1} : std::vector<int>{1, 0};
    for (const int position : positions) {
      Fault fault{.kind = Fault::Kind::ContactNeverCloses,
                  .name = contactName(circuit, parts[p], p, position),
                  .part = p,
                  .position = position};
      // An intermediate switch's fault belongs to a whole position rather than to one terminal.
      // The empty terminal is also what the sentences go by to choose between straight and
      // crossed.
      if (parts[p].kind != PartKind::IntermediateSwitch)
        fault.terminal = Terminal{p, parts[p].kind == PartKind::ChangeoverSwitch && position == 0 ? 2 : 1};
      faults.push_back(fault);
    }
  }
  for (int p = 0; p < static_cast<int>(parts.size()); ++p)
    if (parts[p].kind == PartKind::Lamp)
      faults.push_back({.kind = Fault::Kind::BrokenFilament, .name = "gluehfaden-" + PartName(circuit, p), .part = p});
  for (int p = 0; p < static_cast<int>(parts.size()); ++p)
    if (parts[p].kind == PartKind::Cell) {
      faults.push_back({.kind = Fault::Kind::FlatCell, .name = "leer-" + PartName(circuit, p), .part = p});
      // The fuse is no part of the netlist, so its fault carries the cell in whose line it lies.
      faults.push_back({.kind = Fault::Kind::BlownFuse, .name = "durchgebrannt-F1", .part = p});
    }
  return faults;
}

std::optional<Fault> FaultNamed(const Circuit& circuit, const std::string& name) {
  for (const Fault& fault : FaultsOf(circuit))
    if (fault.name == name) return fault;
  return std::nullopt;
}

FaultyCircuit::FaultyCircuit(const Circuit& circuit, const std::optional<Fault>& fault)
    : parts_(circuit.netlist.parts.begin(), circuit.netlist.parts.end()),
      wires_(circuit.netlist.wires.begin(), circuit.netlist.wires.end()) {
  // Without a fault the object is a plain copy, on which TakeFuseOut can still be called.
  if (!fault) return;
  switch (fault->kind) {
    case Fault::Kind::BrokenWire: {
      // Both ends move to junctions of their own, so the wire still exists but joins nothing else.
      // The reference stays valid meanwhile, because junctionAt adds to parts_ and not to wires_.
      Wire& w = wires_[*fault->wire];
      w.from = junctionAt(w.from);
      w.to = junctionAt(w.to);
      break;
    }
    case Fault::Kind::LooseTerminal: {
      // One junction serves all wires of the terminal: two wires that met there lose the part but
      // still conduct to each other.
      const Terminal loose = *fault->terminal, off = junctionAt(loose);
      for (Wire& w : wires_) {
        if (w.from == loose) w.from = off;
        if (w.to == loose) w.to = off;
      }
      break;
    }
    case Fault::Kind::SwappedTerminals: {
      const Terminal a = *fault->terminal, b = fault->other;
      for (Wire& w : wires_)
        for (Terminal* end : {&w.from, &w.to}) {
          // The else matters: an end moved from a to b would otherwise meet the second test and be
          // moved straight back.
          if (*end == a)
            *end = b;
          else if (*end == b)
            *end = a;
        }
      break;
    }
    case Fault::Kind::ContactNeverCloses:
      // The position is 1 or 0, the same number the table gave the fault.
      parts_[static_cast<size_t>(fault->part)].neverClosesIn = fault->position;
      break;
    case Fault::Kind::BrokenFilament: parts_[static_cast<size_t>(fault->part)].broken = true; break;
    case Fault::Kind::FlatCell: parts_[static_cast<size_t>(fault->part)].flat = true; break;
    case Fault::Kind::BlownFuse: TakeFuseOut(); break;
  }
}

void FaultyCircuit::TakeFuseOut() {
  // The count is taken first because junctionAt lengthens parts_ during the loop, and only the
  // parts present at the start are to be visited.
  const std::size_t partsOfCircuit = parts_.size();
  for (std::size_t p = 0; p < partsOfCircuit; ++p) {
    if (parts_[p].kind != PartKind::Cell) continue;
    // Terminal 1 is the cell's + plate.
    const Terminal plus{static_cast<int>(p), 1};
    // The wires leaving the plate share this junction and so stay connected to each other. A
    // second call finds no wire at the plate any more and moves nothing.
    const Terminal out = junctionAt(plus);
    for (Wire& w : wires_) {
      if (w.from == plus) w.from = out;
      if (w.to == plus) w.to = out;
    }
  }
}

// Adding a part can move the whole vector in memory, so callers hold indices across this call, not
// references to parts. The new junction is the last part, and its only terminal used here is 0.
Terminal FaultyCircuit::junctionAt(Terminal terminal) {
  parts_.push_back({PartKind::Junction, TerminalPoint(parts_[static_cast<size_t>(terminal.part)], terminal.index)});
  return {static_cast<int>(parts_.size()) - 1, 0};
}

std::string FaultSentence(const Circuit& circuit, const Fault& fault) {
  switch (fault.kind) {
    case Fault::Kind::BrokenWire: {
      // The names come from the unchanged circuit; in the faulty copy the ends of this wire lie on
      // junctions.
      const Wire& w = circuit.netlist.wires[*fault.wire];
      return trf("Die Leitung von %1 zu %2 ist innen unterbrochen.",
                 {TerminalName(circuit, w.from), TerminalName(circuit, w.to)});
    }
    case Fault::Kind::LooseTerminal:
      return trf("Die Klemme %1 ist lose: Die Leitung hat dort keinen Kontakt.",
                 {TerminalName(circuit, *fault.terminal)});
    case Fault::Kind::SwappedTerminals:
      return trf(
          "An %1 sind die Leitungen von %2 und %3 vertauscht angeschlossen.",
          {PartName(circuit, fault.part), TerminalName(circuit, *fault.terminal), TerminalName(circuit, fault.other)});
    case Fault::Kind::ContactNeverCloses:
      // The cases are told apart as in the contact's name: no terminal means an intermediate
      // switch, then the on/off switch, then a changeover contact.
      if (!fault.terminal && fault.position == 0)
        return trf("%1 verbindet gerade nie: Der Kontakt schließt nicht.", {PartName(circuit, fault.part)});
      if (!fault.terminal)
        return trf("%1 verbindet gekreuzt nie: Der Kontakt schließt nicht.", {PartName(circuit, fault.part)});
      if (circuit.netlist.parts[static_cast<size_t>(fault.part)].kind == PartKind::OnOffSwitch)
        return trf("Der Schalter %1 schließt nie.", {PartName(circuit, fault.part)});
      return trf("Der Kontakt %1 schließt nie.", {TerminalName(circuit, *fault.terminal)});
    case Fault::Kind::BrokenFilament:
      return trf("Der Glühfaden der Lampe %1 ist durchgebrannt.", {PartName(circuit, fault.part)});
    case Fault::Kind::FlatCell:
      return trf("Die Spannungsquelle %1 ist leer: Sie gibt keine Spannung mehr.", {PartName(circuit, fault.part)});
    case Fault::Kind::BlownFuse: return tr("Die Sicherung F1 ist durchgebrannt.");
  }
  return "";
}
