/*
 * Lists the terminals a board offers, finds the bare ones among them, and builds the finished
 * board of a task. Junctions are left out of the terminal list, and the bare ones are sought in
 * that list, so a junction is not reported as unwired. The solved board starts from the empty one
 * and takes over the task's wires, rerouted so that none ends at a junction.
 */
#include "circuit/board/Board.h"

#include <algorithm>
#include <numeric>
#include <optional>

std::vector<Terminal> Board::terminals() const {
  std::vector<Terminal> all;
  for (const Terminal t : AllTerminals(task->netlist))
    if (task->netlist.parts[static_cast<size_t>(t.part)].kind != PartKind::Junction) all.push_back(t);
  return all;
}

std::vector<Terminal> Board::unwired() const {
  std::vector<Terminal> open;
  for (const Terminal t : terminals())
    if (std::none_of(wires.begin(), wires.end(), [t](const Wire& w) { return w.from == t || w.to == t; }))
      open.push_back(t);
  return open;
}

bool Board::joins(Terminal a, Terminal b) const {
  return std::any_of(wires.begin(), wires.end(),
                     [&](const Wire& w) { return (w.from == a && w.to == b) || (w.from == b && w.to == a); });
}

Board EmptyBoard(const Circuit& task) { return {.task = &task, .wires = {}}; }

namespace {

bool atJunction(const Netlist& netlist, Terminal t) {
  return netlist.parts[static_cast<size_t>(t.part)].kind == PartKind::Junction;
}

}  // namespace

Board SolvedBoard(const Circuit& task) {
  const Netlist& netlist = task.netlist;
  Board board = EmptyBoard(task);
  // The junctions joined by wires between them count as one: each junction's group, by part.
  std::vector<int> group(netlist.parts.size());
  std::iota(group.begin(), group.end(), 0);
  const auto find = [&](int part) {
    while (group[static_cast<size_t>(part)] != part) part = group[static_cast<size_t>(part)];
    return part;
  };
  // Only a root is ever relinked, so find still ends when wires between junctions close a ring:
  // both ends then have the same root, which is set to itself.
  for (const Wire& w : netlist.wires)
    if (atJunction(netlist, w.from) && atJunction(netlist, w.to))
      group[static_cast<size_t>(find(w.from.part))] = find(w.to.part);
  // The first terminal that each group reaches stands in for it.
  std::vector<std::optional<Terminal>> first(netlist.parts.size());
  for (const Wire& w : netlist.wires) {
    if (atJunction(netlist, w.from) == atJunction(netlist, w.to)) {
      if (!atJunction(netlist, w.from)) board.wires.push_back({w.from, w.to});
      continue;
    }
    const Terminal junction = atJunction(netlist, w.from) ? w.from : w.to;
    const Terminal end = atJunction(netlist, w.from) ? w.to : w.from;
    std::optional<Terminal>& stand = first[static_cast<size_t>(find(junction.part))];
    if (stand)
      board.wires.push_back({*stand, end});
    else
      stand = end;
  }
  return board;
}
