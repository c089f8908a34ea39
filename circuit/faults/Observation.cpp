/*
 * Models a circuit with one fault or none and answers the testers' questions about it. The
 * constructor solves each setting of the switches and stores the solution, the lamp's state and
 * the continuity groups, so lit, volts and continuity are look-ups, while voltsSwitchedOff solves
 * again at each call. observe passes a question to one of the three look-ups. Telling puts the
 * same questions to two such circuits until sameResult finds a difference, and returns the first
 * circuit's answer.
 */
#include "circuit/faults/Observation.h"

#include <cmath>
#include <numeric>

#include "circuit/netlist/CurrentFlow.h"

bool Observation::sameResult(const Observation& other) const {
  switch (kind) {
    case Kind::Lamp: return lit == other.lit;
    case Kind::Voltage:
      // Both must hold a reading or both be empty before either is dereferenced. Two empty
      // readings agree, but an empty one and 0 V differ.
      return volts.has_value() == other.volts.has_value() && (!volts || std::abs(*volts - *other.volts) < 1e-6);
    case Kind::Continuity: return continuity == other.continuity;
  }
  return false;
}

namespace {

std::optional<double> across(const Solution& solution, Terminal a, Terminal b) {
  if (solution.shortCircuit) return std::nullopt;
  const auto& va = solution.volts[static_cast<size_t>(a.part)][static_cast<size_t>(a.index)];
  const auto& vb = solution.volts[static_cast<size_t>(b.part)][static_cast<size_t>(b.index)];
  if (!va || !vb) return std::nullopt;
  return *vb - *va;
}

}  // namespace

// circuit is kept by reference and must outlive this object.
TestedCircuit::TestedCircuit(const Circuit& circuit, const std::optional<Fault>& fault)
    : circuit_(circuit), faulty_(circuit, fault), switchedOff_(circuit, fault) {
  switchedOff_.TakeFuseOut();
  const Netlist netlist = faulty_.netlist(), off = switchedOff_.netlist();
  // The switched-off netlist has the faulty one's parts and after them the fuse's open end.
  first_.assign(off.parts.size() + 1, 0);
  // Running sums of the terminal counts: a cell, a lamp and a changeover switch give 0, 2, 4, 7,
  // so the last entry is the total.
  for (size_t p = 0; p < off.parts.size(); ++p) first_[p + 1] = first_[p] + TerminalCount(off.parts[p].kind);
  const std::vector<Positions> all = circuit.allPositions();
  settings_.resize(all.size());
  for (const Positions& setting : all) {
    // Filed by row, as in() looks it up, whatever order allPositions gives.
    Setting& s = settings_[static_cast<size_t>(circuit.rowOf(setting) - 1)];
    s.solution = Solve(netlist, setting);
    s.lit = CurrentOf(netlist, s.solution, setting).lampLit;
    // Joined by wires and the parts' links, each terminal pointing towards its group's first.
    std::vector<int>& root = s.group;
    root.resize(static_cast<size_t>(first_.back()));
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&root](int i) {
      while (root[static_cast<size_t>(i)] != i) i = root[static_cast<size_t>(i)];
      return i;
    };
    const auto join = [&](int x, int y) { root[static_cast<size_t>(find(x))] = find(y); };
    for (const Wire& w : off.wires) join(number(w.from), number(w.to));
    // InnerLinks gives a cell no link, so its plates share a group only where something outside
    // the cell joins them.
    for (int p = 0; p < static_cast<int>(off.parts.size()); ++p)
      for (const InnerLink link : InnerLinks(off.parts[static_cast<size_t>(p)], setting))
        join(number({p, link.from}), number({p, link.to}));
    // With each entry set to its root, continuity need only compare two numbers.
    for (int& r : root) r = find(r);
  }
}

bool TestedCircuit::lit(const Positions& setting) const { return in(setting).lit; }

std::optional<double> TestedCircuit::volts(const Positions& setting, Terminal a, Terminal b) const {
  return across(in(setting).solution, a, b);
}

// Solved when asked, for the model's tester alone: the diagnosis, which builds a circuit for
// every fault, never reads it.
std::optional<double> TestedCircuit::voltsSwitchedOff(const Positions& setting, Terminal a, Terminal b) const {
  return across(Solve(switchedOff_.netlist(), setting), a, b);
}

bool TestedCircuit::liveSwitchedOff(const Positions& setting, Terminal a, Terminal b) const {
  const std::optional<double> v = voltsSwitchedOff(setting, a, b);
  // No reading and 0 V both count as dead; the sign only tells which way round the probes are.
  return v && std::abs(*v) > 1e-6;
}

bool TestedCircuit::continuity(const Positions& setting, Terminal a, Terminal b) const {
  const std::vector<int>& group = in(setting).group;
  return group[static_cast<size_t>(number(a))] == group[static_cast<size_t>(number(b))];
}

// Only the result field of the question's kind is overwritten. Voltage and continuity need real
// terminals in a and b, as their indices go straight into the tables.
Observation TestedCircuit::observe(Observation question) const {
  switch (question.kind) {
    case Observation::Kind::Lamp: question.lit = lit(question.setting); break;
    case Observation::Kind::Voltage: question.volts = volts(question.setting, question.a, question.b); break;
    case Observation::Kind::Continuity:
      question.continuity = continuity(question.setting, question.a, question.b);
      break;
  }
  return question;
}

std::optional<Observation> Telling(const Circuit& circuit, const std::optional<Fault>& a, const Fault& b) {
  const TestedCircuit one(circuit, a), other(circuit, b);
  const std::vector<Positions> settings = circuit.allPositions();
  const std::vector<Terminal> terminals = AllTerminals(circuit.netlist);
  const auto tells = [&](const Observation& question) {
    return !one.observe(question).sameResult(other.observe(question));
  };
  for (const Positions& setting : settings)
    if (const Observation q{.kind = Observation::Kind::Lamp, .setting = setting}; tells(q)) return one.observe(q);
  // Each pair is tried once, since swapping the probes only turns a voltage's sign in both
  // circuits and leaves continuity as it is: 4 terminals make 6 pairs in a setting.
  for (const auto kind : {Observation::Kind::Voltage, Observation::Kind::Continuity})
    for (const Positions& setting : settings)
      for (size_t i = 0; i < terminals.size(); ++i)
        for (size_t j = i + 1; j < terminals.size(); ++j)
          if (const Observation q{.kind = kind, .setting = setting, .a = terminals[i], .b = terminals[j]}; tells(q))
            return one.observe(q);
  return std::nullopt;
}
