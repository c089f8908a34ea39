#include "circuit/netlist/NodalAnalysis.h"

#include <Eigen/Dense>
#include <Eigen/IterativeLinearSolvers>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The solution of a system whose matrix is symmetric and positive definite, as a conductance
// matrix with a node held at a fixed voltage is. Conjugate gradients rather than a factorisation:
// exact for these systems within the rounding, and a fraction of the code that the page fetches.
Eigen::VectorXd solveSymmetric(const Eigen::MatrixXd& matrix, const Eigen::VectorXd& right) {
  Eigen::ConjugateGradient<Eigen::MatrixXd, Eigen::Lower | Eigen::Upper> gradients;
  gradients.setTolerance(1e-14);
  gradients.setMaxIterations(4 * static_cast<int>(matrix.rows()) + 10);
  gradients.compute(matrix);
  return gradients.solve(right);
}

// Every terminal of the netlist by a number of its own.
class Terminals {
 public:
  explicit Terminals(const Netlist& netlist) {
    for (const Part& part : netlist.parts) {
      first_.push_back(count_);
      count_ += TerminalCount(part.kind);
    }
  }
  int count() const { return count_; }
  int id(Terminal t) const { return first_[t.part] + t.index; }

 private:
  std::vector<int> first_;
  int count_ = 0;
};

// Which terminals conductors join into one node.
class Nodes {
 public:
  explicit Nodes(int terminals) : parent_(terminals) { std::iota(parent_.begin(), parent_.end(), 0); }
  int of(int t) {
    while (parent_[t] != t) t = parent_[t] = parent_[parent_[t]];
    return t;
  }
  void join(int a, int b) { parent_[of(a)] = of(b); }

 private:
  std::vector<int> parent_;
};

// One element between two terminals: a conductor (a wire or a closed switch's link), a lamp's
// filament, or the cell from its − plate to its + plate.
struct Element {
  enum Kind { Conductor, Lamp, Cell } kind;
  int a, b;
  // Where its current goes: a wire, or a part's link.
  int wire = -1, part = -1, link = -1;
};

std::vector<Element> elementsOf(const Netlist& netlist, const Positions& positions, const Terminals& terminals) {
  std::vector<Element> elements;
  for (int w = 0; w < static_cast<int>(netlist.wires.size()); ++w)
    elements.push_back({Element::Conductor, terminals.id(netlist.wires[w].from), terminals.id(netlist.wires[w].to), w});
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p) {
    const Part& part = netlist.parts[p];
    if (part.kind == PartKind::Cell)
      elements.push_back({Element::Cell, terminals.id({p, 0}), terminals.id({p, 1}), -1, p, 0});
    const std::vector<InnerLink> links = InnerLinks(part, positions);
    for (int l = 0; l < static_cast<int>(links.size()); ++l)
      elements.push_back({part.kind == PartKind::Lamp ? Element::Lamp : Element::Conductor,
                          terminals.id({p, links[l].from}), terminals.id({p, links[l].to}), -1, p, l});
  }
  return elements;
}

// The node voltages where the lamps join nodes to the plates: the conductance equations of the
// nodes between, the plates held at 0 and the cell's voltage. Nodes that no lamp chain joins to
// a plate stay open.
std::vector<std::optional<double>> nodeVolts(const std::vector<Element>& elements, Nodes& nodes, int terminalCount,
                                             int minus, int plus, double cellVolts) {
  std::vector<std::optional<double>> volts(terminalCount);
  std::vector<std::vector<int>> lampsAt(terminalCount);
  for (int e = 0; e < static_cast<int>(elements.size()); ++e)
    if (elements[e].kind == Element::Lamp) {
      lampsAt[nodes.of(elements[e].a)].push_back(e);
      lampsAt[nodes.of(elements[e].b)].push_back(e);
    }
  // The nodes that lamps join to a plate, in the order they are reached.
  std::vector<int> reached{minus, plus};
  std::vector<int> unknownIndex(terminalCount, -1);
  std::vector<bool> seen(terminalCount, false);
  seen[minus] = seen[plus] = true;
  for (size_t i = 0; i < reached.size(); ++i)
    for (int e : lampsAt[reached[i]])
      for (int end : {nodes.of(elements[e].a), nodes.of(elements[e].b)})
        if (!seen[end]) {
          seen[end] = true;
          unknownIndex[end] = static_cast<int>(reached.size()) - 2;
          reached.push_back(end);
        }
  volts[minus] = 0.0;
  volts[plus] = cellVolts;
  const int n = static_cast<int>(reached.size()) - 2;
  if (n > 0) {
    Eigen::MatrixXd conductance = Eigen::MatrixXd::Zero(n, n);
    Eigen::VectorXd given = Eigen::VectorXd::Zero(n);
    constexpr double g = 1 / kLampOhms;
    for (const Element& lamp : elements) {
      if (lamp.kind != Element::Lamp) continue;
      const int a = nodes.of(lamp.a), b = nodes.of(lamp.b);
      if (a == b || !seen[a]) continue;
      for (const auto& [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const int i = unknownIndex[self];
        if (i < 0) continue;
        conductance(i, i) += g;
        if (unknownIndex[other] >= 0)
          conductance(i, unknownIndex[other]) -= g;
        else
          given(i) += g * *volts[other];
      }
    }
    // A node that lamps join to neither plate's voltage fixed (a chain of lamps on one plate) is
    // at that plate's; the matrix stays positive definite as every node here reaches a plate.
    const Eigen::VectorXd solved = solveSymmetric(conductance, given);
    for (int i = 0; i < n; ++i) volts[reached[i + 2]] = solved(i);
  }
  return volts;
}

// How the current that enters and leaves a node's conductors at its terminals takes its way
// through them, as if each conductor had the same small resistance: the way is the same where
// conductors are ideal, and even where they form rings. Fills each conductor's current.
void conductorCurrents(const std::vector<Element>& elements, Nodes& nodes, const std::vector<double>& injected,
                       std::vector<double>& amps) {
  const int terminals = static_cast<int>(injected.size());
  std::vector<std::vector<int>> members(terminals), conductors(terminals);
  for (int t = 0; t < terminals; ++t) members[nodes.of(t)].push_back(t);
  for (int e = 0; e < static_cast<int>(elements.size()); ++e)
    if (elements[e].kind == Element::Conductor && elements[e].a != elements[e].b)
      conductors[nodes.of(elements[e].a)].push_back(e);
  std::vector<int> place(terminals, -1);
  for (int root = 0; root < terminals; ++root) {
    const std::vector<int>& node = members[root];
    const bool flows = std::any_of(node.begin(), node.end(), [&](int t) { return std::abs(injected[t]) > 1e-12; });
    if (node.size() < 2 || !flows) continue;
    // The first terminal is held at 0; the others' potentials follow.
    for (size_t i = 0; i < node.size(); ++i) place[node[i]] = static_cast<int>(i) - 1;
    const int n = static_cast<int>(node.size()) - 1;
    Eigen::MatrixXd laplacian = Eigen::MatrixXd::Zero(n, n);
    Eigen::VectorXd source(n);
    for (int i = 0; i < n; ++i) source(i) = injected[node[i + 1]];
    for (const int e : conductors[root]) {
      const int i = place[elements[e].a], j = place[elements[e].b];
      if (i >= 0) laplacian(i, i) += 1;
      if (j >= 0) laplacian(j, j) += 1;
      if (i >= 0 && j >= 0) {
        laplacian(i, j) -= 1;
        laplacian(j, i) -= 1;
      }
    }
    const Eigen::VectorXd potential = solveSymmetric(laplacian, source);
    const auto at = [&](int t) { return place[t] < 0 ? 0.0 : potential(place[t]); };
    for (const int e : conductors[root]) amps[e] = at(elements[e].a) - at(elements[e].b);
  }
}

}  // namespace

bool Solution::lights(int part) const {
  return !shortCircuit && part < static_cast<int>(linkAmps.size()) && std::abs(linkAmps[part][0]) > kLampLightsFromAmps;
}

Solution Solve(const Netlist& netlist, const Positions& positions) {
  Solution solution;
  solution.volts.resize(netlist.parts.size());
  solution.wireAmps.assign(netlist.wires.size(), 0);
  solution.linkAmps.resize(netlist.parts.size(), {0, 0});
  const auto cell =
      std::find_if(netlist.parts.begin(), netlist.parts.end(), [](const Part& p) { return p.kind == PartKind::Cell; });
  if (cell == netlist.parts.end()) return solution;
  const int c = static_cast<int>(cell - netlist.parts.begin());

  const Terminals terminals(netlist);
  const std::vector<Element> elements = elementsOf(netlist, positions, terminals);
  Nodes nodes(terminals.count());
  for (const Element& e : elements)
    if (e.kind == Element::Conductor) nodes.join(e.a, e.b);
  const int minusTerminal = terminals.id({c, 0}), plusTerminal = terminals.id({c, 1});
  const int minus = nodes.of(minusTerminal), plus = nodes.of(plusTerminal);

  // What enters each terminal's node from the lamps and the cell there.
  std::vector<double> injected(terminals.count(), 0);
  std::vector<double> amps(elements.size(), 0);
  solution.shortCircuit = minus == plus;
  if (solution.shortCircuit) {
    // The short carries the current, as much as the cell gives: its way, in a unit.
    injected[plusTerminal] = 1;
    injected[minusTerminal] = -1;
  } else {
    const std::vector<std::optional<double>> volts =
        nodeVolts(elements, nodes, terminals.count(), minus, plus, cell->flat ? 0.0 : kCellVolts);
    for (size_t e = 0; e < elements.size(); ++e) {
      const Element& lamp = elements[e];
      if (lamp.kind != Element::Lamp) continue;
      const std::optional<double> a = volts[nodes.of(lamp.a)], b = volts[nodes.of(lamp.b)];
      if (!a || !b) continue;
      amps[e] = (*a - *b) / kLampOhms;
      injected[lamp.a] -= amps[e];
      injected[lamp.b] += amps[e];
      injected[plusTerminal] += nodes.of(lamp.a) == plus ? amps[e] : nodes.of(lamp.b) == plus ? -amps[e] : 0;
    }
    injected[minusTerminal] = -injected[plusTerminal];
    for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p)
      for (int t = 0; t < TerminalCount(netlist.parts[p].kind); ++t)
        solution.volts[p][t] = volts[nodes.of(terminals.id({p, t}))];
  }
  conductorCurrents(elements, nodes, injected, amps);
  for (size_t e = 0; e < elements.size(); ++e) {
    const Element& element = elements[e];
    if (element.kind == Element::Cell) amps[e] = injected[plusTerminal];
    if (element.wire >= 0) solution.wireAmps[element.wire] = amps[e];
    if (element.part >= 0) solution.linkAmps[element.part][element.link] = amps[e];
  }
  return solution;
}
