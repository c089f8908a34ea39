/*
 * Finds which conductors carry current by listing the ways round the circuit. The netlist and
 * switch positions are flattened into one list of edges, and a depth-first search collects the
 * simple paths between the cell's plates as indices into that list. Paths that miss the lamp make
 * a short and displace the rest. The paths that remain are walked from the + plate to mark their
 * wires, links and terminals, so the edge list must stay unchanged from search to marking.
 */
#include "circuit/netlist/CurrentPaths.h"

#include <algorithm>

namespace {

// One conductor between two terminals: a wire, or a link inside a part.
struct Edge {
  Terminal a, b;
  int wire = -1;
  int part = -1, link = -1;
  bool lamp = false;
};

// Wires come first, so their edge index equals their wire index; inner links follow with wire -1.
// An open on/off switch and the cell yield no link, so no path can cross them.
std::vector<Edge> edgesOf(const Netlist& netlist, const Positions& positions) {
  std::vector<Edge> edges;
  for (int w = 0; w < static_cast<int>(netlist.wires.size()); ++w)
    edges.push_back({netlist.wires[w].from, netlist.wires[w].to, w});
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p) {
    const std::vector<InnerLink> links = InnerLinks(netlist.parts[p], positions);
    for (int l = 0; l < static_cast<int>(links.size()); ++l)
      edges.push_back({{p, links[l].from}, {p, links[l].to}, -1, p, l, netlist.parts[p].kind == PartKind::Lamp});
  }
  return edges;
}

// Every simple path from one plate to the other, as the edges it takes. The circuits are a
// handful of parts, so trying every way is cheap.
class PathSearch {
 public:
  PathSearch(const std::vector<Edge>& edges, Terminal goal) : edges_(edges), goal_(goal) {}

  // Meant for one call per object: paths_ is not cleared, so a second call would also return the
  // first call's paths.
  std::vector<std::vector<int>> from(Terminal start) {
    visited_ = {start};
    walk(start);
    return paths_;
  }

 private:
  void walk(Terminal at) {
    // The path is stored as a copy because backtracking goes on changing taken_. The search stops
    // here, so no path runs through the goal.
    if (at == goal_) return paths_.push_back(taken_);
    for (int e = 0; e < static_cast<int>(edges_.size()); ++e) {
      const Edge& edge = edges_[e];
      if (!(edge.a == at) && !(edge.b == at)) continue;
      // Edges have no direction: whichever end is not the current terminal comes next.
      const Terminal next = edge.a == at ? edge.b : edge.a;
      if (std::find(visited_.begin(), visited_.end(), next) != visited_.end()) continue;
      visited_.push_back(next);
      taken_.push_back(e);
      walk(next);
      // Undoes this step so that the next edge is tried from the same state. Terminals, not edges,
      // are barred from reuse, so two parallel wires give two separate paths.
      taken_.pop_back();
      visited_.pop_back();
    }
  }

  const std::vector<Edge>& edges_;
  Terminal goal_;
  std::vector<Terminal> visited_;
  std::vector<int> taken_;
  std::vector<std::vector<int>> paths_;
};

bool throughLamp(const std::vector<int>& path, const std::vector<Edge>& edges) {
  return std::any_of(path.begin(), path.end(), [&](int e) { return edges[e].lamp; });
}

void markLive(Current& current, const Edge& edge) {
  if (edge.wire >= 0) current.wireLive[edge.wire] = true;
  if (edge.part >= 0) current.linkLive[edge.part][edge.link] = true;
  current.terminalLive[edge.a.part][edge.a.index] = true;
  current.terminalLive[edge.b.part][edge.b.index] = true;
}

}  // namespace

Current NoCurrent(const Netlist& netlist) {
  Current current;
  current.wireLive.assign(netlist.wires.size(), false);
  current.flowsFromTo.assign(netlist.wires.size(), false);
  // New elements start as all false, with room for the largest part whatever this part's kind.
  current.terminalLive.resize(netlist.parts.size());
  current.linkLive.resize(netlist.parts.size());
  return current;
}

Current FindCurrent(const Netlist& netlist, const Positions& positions) {
  Current current = NoCurrent(netlist);
  const auto cell =
      std::find_if(netlist.parts.begin(), netlist.parts.end(), [](const Part& p) { return p.kind == PartKind::Cell; });
  if (cell == netlist.parts.end()) return current;
  const int c = static_cast<int>(cell - netlist.parts.begin());
  const std::vector<Edge> edges = edgesOf(netlist, positions);
  // From the + plate round to the − plate, the way the current flows.
  const Terminal plus{c, 1};
  std::vector<std::vector<int>> paths = PathSearch(edges, {c, 0}).from(plus);

  current.shortCircuit =
      std::any_of(paths.begin(), paths.end(), [&](const std::vector<int>& path) { return !throughLamp(path, edges); });
  // A short carries all the current: the paths through the lamp carry none.
  if (current.shortCircuit)
    std::erase_if(paths, [&](const std::vector<int>& path) { return throughLamp(path, edges); });
  // Without a short, each path left passes through a lamp, so one path is enough to light it.
  current.lampLit = !paths.empty() && !current.shortCircuit;
  for (const std::vector<int>& path : paths) {
    Terminal at = plus;
    for (int e : path) {
      const Edge& edge = edges[e];
      markLive(current, edge);
      // The edge's a is the wire's from terminal. If the walk reaches the wire at its to end, this
      // becomes false.
      if (edge.wire >= 0) current.flowsFromTo[edge.wire] = edge.a == at;
      at = edge.a == at ? edge.b : edge.a;
    }
  }
  return current;
}
