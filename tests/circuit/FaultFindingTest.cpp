// Fault finding: the faults of each circuit's table, what the testers find in the faulty circuit,
// and the verdict on a pupil's guess from what the pupil has seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "circuit/faults/Diagnosis.h"
#include "circuit/netlist/TerminalNames.h"

namespace {

Terminal named(const Circuit& circuit, const char* name) {
  const auto t = TerminalNamed(circuit, name);
  EXPECT_TRUE(t) << name;
  return t.value_or(Terminal{0, 0});
}

// The circuit with the fault as seen from its terminals alone, in one setting: which terminals
// its conductors (wires and closed contacts) join, each by the first of its group, then whether
// each lamp's filament and the cell are whole. Two faults that look the same here look the same
// to every measurement at the terminals: a wire broken inside and its coming loose at an end
// whose terminal holds no other wire; the fuse blown and the line from the + plate broken.
std::vector<int> seenFromTheTerminals(const Circuit& circuit, const std::optional<Fault>& fault,
                                      const Positions& setting) {
  const FaultyCircuit faulty(circuit, fault);
  const Netlist netlist = faulty.netlist();
  std::vector<int> first(netlist.parts.size() + 1, 0);
  for (size_t p = 0; p < netlist.parts.size(); ++p) first[p + 1] = first[p] + TerminalCount(netlist.parts[p].kind);
  std::vector<int> root(static_cast<size_t>(first.back()));
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&](int i) {
    while (root[static_cast<size_t>(i)] != i) i = root[static_cast<size_t>(i)];
    return i;
  };
  const auto join = [&](int a, int b) {
    const int x = find(a), y = find(b);
    root[static_cast<size_t>(std::max(x, y))] = std::min(x, y);
  };
  const auto id = [&](Terminal t) { return first[static_cast<size_t>(t.part)] + t.index; };
  for (const Wire& w : netlist.wires) join(id(w.from), id(w.to));
  std::vector<int> seen;
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p) {
    const Part& part = netlist.parts[static_cast<size_t>(p)];
    if (IsSwitch(part.kind))
      for (const InnerLink link : InnerLinks(part, setting)) join(id({p, link.from}), id({p, link.to}));
    if (part.kind == PartKind::Lamp) seen.push_back(part.broken ? 1 : 0);
    if (part.kind == PartKind::Cell) seen.push_back(part.flat ? 1 : 0);
  }
  // The circuit's own terminals, not the junctions that broken or loose ends hang on.
  for (const Terminal t : AllTerminals(circuit.netlist))
    if (circuit.netlist.parts[static_cast<size_t>(t.part)].kind != PartKind::Junction) seen.push_back(find(id(t)));
  return seen;
}

bool alike(const Circuit& circuit, const Fault& a, const Fault& b) {
  const std::vector<Positions> settings = circuit.allPositions();
  return std::all_of(settings.begin(), settings.end(), [&](const Positions& setting) {
    return seenFromTheTerminals(circuit, a, setting) == seenFromTheTerminals(circuit, b, setting);
  });
}

// Every setting's lamp and every reading of either tester in it, as the hidden fault shows them.
std::vector<Observation> everything(const Circuit& circuit, const Fault& hidden) {
  const TestedCircuit tested(circuit, hidden);
  const std::vector<Terminal> terminals = AllTerminals(circuit.netlist);
  std::vector<Observation> all;
  for (const Positions& setting : circuit.allPositions()) {
    all.push_back(tested.observe({.kind = Observation::Kind::Lamp, .setting = setting}));
    for (size_t i = 0; i < terminals.size(); ++i)
      for (size_t j = i + 1; j < terminals.size(); ++j)
        for (const auto kind : {Observation::Kind::Voltage, Observation::Kind::Continuity})
          all.push_back(tested.observe({.kind = kind, .setting = setting, .a = terminals[i], .b = terminals[j]}));
  }
  return all;
}

// Every fault of every circuit betrays itself to some observation, and every two are told apart
// by one, but those that look alike from the terminals; of those a guess of either is found.
TEST(FaultFinding, EveryFaultIsFoundAndEveryTwoAreToldApartButThoseNoMeasurementCan) {
  for (const Circuit* circuit : CircuitFamily()) {
    const std::vector<Fault> faults = FaultsOf(*circuit);
    EXPECT_GE(faults.size(), 5u) << circuit->keyword;
    for (const Fault& fault : faults) {
      EXPECT_TRUE(Telling(*circuit, std::nullopt, fault)) << fault.name << " looks like the intact circuit";
      EXPECT_EQ(FaultNamed(*circuit, fault.name)->name, fault.name);
    }
    for (size_t i = 0; i < faults.size(); ++i)
      for (size_t j = i + 1; j < faults.size(); ++j) {
        const Fault &a = faults[i], &b = faults[j];
        ASSERT_NE(a.name, b.name);
        if (!alike(*circuit, a, b)) {
          EXPECT_TRUE(Telling(*circuit, a, b)) << a.name << " and " << b.name << " in " << circuit->keyword;
          continue;
        }
        EXPECT_FALSE(Telling(*circuit, a, b)) << a.name << " and " << b.name << " in " << circuit->keyword;
        const Guess atB = b.kind == Fault::Kind::BlownFuse
                              ? Guess{.fuse = true}
                              : Guess{.wire = b.wire, .terminal = b.terminal, .part = b.part};
        EXPECT_TRUE(Diagnose(*circuit, a, atB, everything(*circuit, a)).found)
            << "hidden " << a.name << ", guessed " << b.name;
      }
  }
}

// The testers read the faulty circuit: continuity through wires, closed contacts and the lamp but
// never through the cell or the fuse taken out, none through a contact that never closes or a broken filament; the
// whole voltage across a broken filament or a loose terminal, and either side of a broken wire
// at a plate's voltage.
TEST(FaultFinding, TheTestersReadTheFaultyCircuit) {
  const Circuit& circuit = TwoWayCircuit();
  const Positions bothUp{.left = 1, .right = 1};
  const TestedCircuit intact(circuit, std::nullopt);
  EXPECT_TRUE(intact.lit(bothUp));
  EXPECT_TRUE(intact.continuity(bothUp, named(circuit, "S1.L"), named(circuit, "S1.1")));
  EXPECT_TRUE(intact.continuity(bothUp, named(circuit, "E1.1"), named(circuit, "E1.2"))) << "through the filament";
  // The supply runs from G1.+ through F1 to S2.L.
  EXPECT_TRUE(intact.continuity(bothUp, named(circuit, "S2.L"), named(circuit, "G1.-"))) << "through the lamp";
  EXPECT_FALSE(intact.continuity(bothUp, named(circuit, "G1.+"), named(circuit, "S2.L"))) << "nor through F1, out";
  EXPECT_FALSE(intact.continuity({.left = 1, .right = 0}, named(circuit, "S2.L"), named(circuit, "G1.-")))
      << "never through the cell";
  // Switched off, the cell stays live before F1 and the rest is dead.
  EXPECT_EQ(intact.voltsSwitchedOff(bothUp, named(circuit, "G1.-"), named(circuit, "G1.+")), 4.5);
  EXPECT_EQ(intact.voltsSwitchedOff(bothUp, named(circuit, "G1.-"), named(circuit, "S1.L")), 0.0);
  EXPECT_TRUE(intact.liveSwitchedOff(bothUp, named(circuit, "S1.L"), named(circuit, "G1.+")));
  EXPECT_FALSE(intact.liveSwitchedOff(bothUp, named(circuit, "S1.L"), named(circuit, "E1.2")));
  EXPECT_EQ(intact.volts(bothUp, named(circuit, "G1.-"), named(circuit, "E1.2")), 4.5);
  const TestedCircuit contact(circuit, FaultNamed(circuit, "kontakt-S1.1"));
  EXPECT_FALSE(contact.lit(bothUp));
  EXPECT_FALSE(contact.continuity(bothUp, named(circuit, "S1.L"), named(circuit, "S1.1")));
  const TestedCircuit filament(circuit, FaultNamed(circuit, "gluehfaden-E1"));
  EXPECT_FALSE(filament.continuity(bothUp, named(circuit, "E1.1"), named(circuit, "E1.2")));
  EXPECT_EQ(filament.volts(bothUp, named(circuit, "E1.1"), named(circuit, "E1.2")), 4.5)
      << "the whole voltage across it";
  const TestedCircuit broken(circuit, FaultNamed(circuit, "unterbrochen-S1.1-S2.1"));
  EXPECT_FALSE(broken.continuity(bothUp, named(circuit, "S1.1"), named(circuit, "S2.1")));
  // Either side of the break: the lamp's side at minus, the other at plus.
  EXPECT_EQ(broken.volts(bothUp, named(circuit, "G1.-"), named(circuit, "S1.1")), 0);
  EXPECT_EQ(broken.volts(bothUp, named(circuit, "G1.-"), named(circuit, "S2.1")), 4.5);
  // A loose terminal: the plate live, the wire that should reach it dead.
  const TestedCircuit loose(circuit, FaultNamed(circuit, "lose-G1.+"));
  EXPECT_EQ(loose.volts(bothUp, named(circuit, "G1.-"), named(circuit, "G1.+")), 4.5);
  EXPECT_EQ(loose.volts(bothUp, named(circuit, "G1.-"), named(circuit, "S2.L")), 0);
}

// The verdicts, for faults of each kind: the right guess once the observations show it, a right
// one before they do, a wrong one that an observation contradicts, a wrong one that nothing seen
// contradicts yet.
TEST(FaultFinding, TheVerdictSaysWhatWasFoundOrWhatContradictsTheGuessOrWhatWouldDecide) {
  const Circuit& circuit = TwoWayCircuit();
  const TestedCircuit intact(circuit, std::nullopt);
  const auto lamp = [](int left, int right, bool lit) {
    return Observation{.kind = Observation::Kind::Lamp, .setting = {.left = left, .right = right}, .lit = lit};
  };
  const auto wire = [&](const char* from, const char* to) {
    for (std::size_t w = 0; w < circuit.netlist.wires.size(); ++w) {
      const Wire& x = circuit.netlist.wires[w];
      if (TerminalName(circuit, x.from) == from && TerminalName(circuit, x.to) == to) return Guess{.wire = w};
    }
    ADD_FAILURE() << from << " " << to;
    return Guess{};
  };
  const auto part = [&](const char* name) { return Guess{.part = named(circuit, name).part}; };
  const struct {
    const char* hidden;
    Guess guess;
    std::vector<Observation> seen;
    bool found;
    std::string says;
  } cases[] = {
      {"unterbrochen-S1.1-S2.1",
       wire("S1.1", "S2.1"),
       {lamp(1, 1, false), lamp(0, 0, true)},
       true,
       "Gefunden! Die Leitung von S1.1 zu S2.1 ist innen unterbrochen. Bei S1 oben und S2 oben blieb die Lampe dunkel, "
       "wo sie leuchten müsste."},
      {"unterbrochen-S1.1-S2.1",
       wire("S1.2", "S2.2"),
       {lamp(0, 0, true), lamp(1, 1, false)},
       false,
       "Wenn diese Leitung unterbrochen wäre, würde die Lampe bei S1 unten und S2 unten dunkel bleiben. Du hast sie "
       "dort leuchten sehen."},
      {"unterbrochen-S1.1-S2.1",
       wire("S1.2", "S2.2"),
       {},
       false,
       "Deine Beobachtungen widerlegen das noch nicht, beweisen es aber auch nicht. Probiere weitere Stellungen der "
       "Schalter aus."},
      {"kontakt-S1.1",
       {.terminal = named(circuit, "S1.1")},
       {lamp(1, 1, false)},
       true,
       "Gefunden! Der Kontakt S1.1 schließt nie. Bei S1 oben und S2 oben blieb die Lampe dunkel, wo sie leuchten "
       "müsste."},
      // The wire S1.1 to S2.1 broken would darken the same setting: only a measurement decides.
      {"kontakt-S1.1",
       wire("S1.1", "S2.1"),
       {lamp(1, 1, false), lamp(0, 0, true), lamp(0, 1, false), lamp(1, 0, false)},
       false,
       "Deine Beobachtungen widerlegen das noch nicht, beweisen es aber auch nicht. Eine Messung mit dem "
       "Spannungsprüfer kann es entscheiden."},
      {"gluehfaden-E1",
       part("E1.1"),
       {lamp(1, 1, false)},
       true,
       "Gefunden! Der Glühfaden der Lampe E1 ist durchgebrannt. Bei S1 oben und S2 oben blieb die Lampe dunkel, wo sie "
       "leuchten müsste."},
      {"gluehfaden-E1",
       part("S2.L"),
       {lamp(1, 1, false), Observation{.kind = Observation::Kind::Voltage,
                                       .setting = {.left = 1, .right = 1},
                                       .a = named(circuit, "G1.-"),
                                       .b = named(circuit, "S1.1"),
                                       .volts = 4.5}},
       false,
       "Wenn an S2 die Leitungen von S2.L und S2.2 vertauscht wären, würde der Spannungsprüfer bei S1 oben und S2 "
       "oben zwischen G1.- und S1.1 0 V zeigen. Du hast 4,5 V gemessen."},
      // A lucky guess before anything was seen: right, but not yet shown.
      {"vertauscht-S2.L-S2.1",
       {.terminal = named(circuit, "S2.1")},
       {},
       false,
       "Richtig vermutet – belege es mit einer Messung."},
      {"kontakt-S1.1",
       {.terminal = named(circuit, "S1.1")},
       {lamp(1, 1, false)},
       false,
       "Richtig vermutet – belege es mit einer Messung."},
      {"lose-G1.+",
       {.terminal = named(circuit, "G1.+")},
       {lamp(0, 0, false)},
       true,
       "Gefunden! Die Klemme G1.+ ist lose: Die Leitung hat dort keinen Kontakt. Bei S1 unten und S2 unten blieb die "
       "Lampe dunkel, wo sie leuchten müsste."},
      {"lose-G1.+",
       {.terminal = named(circuit, "E1.2")},
       {lamp(0, 0, false)},
       false,
       "Deine Beobachtungen widerlegen das noch nicht, beweisen es aber auch nicht. Eine Messung mit dem "
       "Spannungsprüfer kann es entscheiden."},
      // A loose terminal is the connection's fault, not the part's: the cell's own, that it ran
      // flat, the dark lamp does not contradict yet.
      {"lose-G1.+",
       part("G1.+"),
       {lamp(0, 0, false)},
       false,
       "Deine Beobachtungen widerlegen das noch nicht, beweisen es aber auch nicht. Eine Messung mit dem "
       "Spannungsprüfer kann es entscheiden."},
      // The cell and the fuse have faults of their own, found as every other.
      {"leer-G1",
       part("G1.+"),
       {lamp(1, 1, false)},
       true,
       "Gefunden! Die Spannungsquelle G1 ist leer: Sie gibt keine Spannung mehr. Bei S1 oben und S2 oben blieb die "
       "Lampe dunkel, wo sie leuchten müsste."},
      {"leer-G1",
       {.fuse = true},
       {lamp(1, 1, false), Observation{.kind = Observation::Kind::Voltage,
                                       .setting = {.left = 1, .right = 1},
                                       .a = named(circuit, "G1.-"),
                                       .b = named(circuit, "G1.+"),
                                       .volts = 0.0}},
       false,
       "Wenn die Sicherung F1 durchgebrannt wäre, würde der Spannungsprüfer bei S1 oben und S2 oben zwischen G1.- und "
       "G1.+ 4,5 V zeigen. Du hast 0 V gemessen."},
  };
  for (const auto& c : cases) {
    const Fault hidden = *FaultNamed(circuit, c.hidden);
    // A right guess is found once the pupil has seen all there is; the verdict names the first
    // of the observations that showed the fault.
    std::vector<Observation> seen = c.seen;
    if (c.found)
      for (const Observation& o : everything(circuit, hidden)) seen.push_back(o);
    const DiagnosisVerdict verdict = Diagnose(circuit, hidden, c.guess, seen);
    EXPECT_EQ(verdict.found, c.found) << c.hidden;
    EXPECT_EQ(verdict.words, c.says) << c.hidden;
  }
}

}  // namespace
