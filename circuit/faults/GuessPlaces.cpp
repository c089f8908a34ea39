/*
 * Translates between points in the circuit's picture and the places a guess can name. GuessAt goes
 * from a pointer position to a guess, trying small targets before large ones, and GuessPlaces
 * lists the same kinds of places without a pointer. WireWay and PartBody supply the geometry,
 * BodyOf finds the room of a marked part or fuse, and GuessWords puts a guess into words. The
 * functions keep no state.
 */
#include "circuit/faults/GuessPlaces.h"

#include <algorithm>
#include <cstdlib>

#include "circuit/board/FuseSymbol.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

// The result has at least two points. The two-way circuit's top wire has four: the lamp's
// terminal, (77, 50), (497, 50) and the cell's terminal.
std::vector<TPoint> WireWay(const Netlist& netlist, const Wire& wire) {
  std::vector<TPoint> way{TerminalPoint(netlist.parts[static_cast<size_t>(wire.from.part)], wire.from.index)};
  way.insert(way.end(), wire.via.begin(), wire.via.end());
  way.push_back(TerminalPoint(netlist.parts[static_cast<size_t>(wire.to.part)], wire.to.index));
  return way;
}

// The position of a lamp or cell is its centre, that of a switch its upper left corner. A cell at
// (497, 155) covers 457 to 537 across and 143 to 167 down.
TRect PartBody(const Part& part) {
  switch (part.kind) {
    case PartKind::Lamp:
      return {part.at.X - kLampRadius, part.at.Y - kLampRadius, part.at.X + kLampRadius, part.at.Y + kLampRadius};
    case PartKind::Cell: return {part.at.X - 40, part.at.Y - 12, part.at.X + 40, part.at.Y + 12};
    // GuessAt does not skip junctions in its last loop and depends on this empty rectangle.
    case PartKind::Junction: return {};
    default: return {part.at.X, part.at.Y, part.at.X + kSwitchBoxSize, part.at.Y + kSwitchBoxSize};
  }
}

// Meant for a guess at a part or the fuse: with a wire or terminal guess, part is -1 and would be
// used as an index.
TRect BodyOf(const Netlist& netlist, const Guess& guess) {
  if (!guess.fuse) return PartBody(netlist.parts[static_cast<size_t>(guess.part)]);
  for (const Part& part : netlist.parts)
    if (part.kind == PartKind::Cell) return FuseBox(part.at);
  return {};
}

std::optional<Guess> GuessAt(const Netlist& netlist, TPoint at, int reach) {
  // The reach is a square: with reach 10, a terminal 10 across and 10 down is near, one 11 across
  // and level is not.
  const auto near = [&](TPoint p) { return std::abs(p.X - at.X) <= reach && std::abs(p.Y - at.Y) <= reach; };
  std::optional<Guess> nearest;
  int nearestDistance = 0;
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p) {
    if (netlist.parts[static_cast<size_t>(p)].kind == PartKind::Junction) continue;
    for (int t = 0; t < TerminalCount(netlist.parts[static_cast<size_t>(p)].kind); ++t) {
      const TPoint q = TerminalPoint(netlist.parts[static_cast<size_t>(p)], t);
      const int distance = (q.X - at.X) * (q.X - at.X) + (q.Y - at.Y) * (q.Y - at.Y);
      // Among near terminals the smallest squared distance wins; on a tie the earlier one stays.
      if (near(q) && (!nearest || distance < nearestDistance)) {
        nearest = Guess{.terminal = Terminal{p, t}};
        nearestDistance = distance;
      }
    }
  }
  // Wires end at terminals, so terminals must be settled before the wires are tried.
  if (nearest) return nearest;
  // The fuse lies on its line: on it, it is the fuse that is meant.
  for (const Part& part : netlist.parts)
    if (part.kind == PartKind::Cell && FuseBox(part.at).Contains(at.X, at.Y)) return Guess{.fuse = true};
  for (std::size_t w = 0; w < netlist.wires.size(); ++w) {
    const std::vector<TPoint> way = WireWay(netlist, netlist.wires[w]);
    for (std::size_t s = 1; s < way.size(); ++s) {
      const TPoint a = way[s - 1], b = way[s];
      // Each straight piece is widened by the reach on all sides. From (77, 50) to (497, 50) with
      // reach 6 it takes x from 71 to 503 and y from 44 to 56. The first wire hit wins, not the
      // nearest.
      if (std::min(a.X, b.X) - reach <= at.X && at.X <= std::max(a.X, b.X) + reach &&
          std::min(a.Y, b.Y) - reach <= at.Y && at.Y <= std::max(a.Y, b.Y) + reach)
        return Guess{.wire = w};
    }
  }
  // Bodies are tested without the reach.
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p)
    if (PartBody(netlist.parts[static_cast<size_t>(p)]).Contains(at.X, at.Y)) return Guess{.part = p};
  return std::nullopt;
}

std::vector<Guess> GuessPlaces(const Netlist& netlist) {
  std::vector<Guess> places;
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p)
    if (netlist.parts[static_cast<size_t>(p)].kind != PartKind::Junction) places.push_back({.part = p});
  // The fuse in the cell's line, after the parts.
  if (std::any_of(netlist.parts.begin(), netlist.parts.end(), [](const Part& p) { return p.kind == PartKind::Cell; }))
    places.push_back({.fuse = true});
  // Terminals without a wire are listed too, unlike in the table of loose terminals.
  for (int p = 0; p < static_cast<int>(netlist.parts.size()); ++p)
    if (netlist.parts[static_cast<size_t>(p)].kind != PartKind::Junction)
      for (int t = 0; t < TerminalCount(netlist.parts[static_cast<size_t>(p)].kind); ++t)
        places.push_back({.terminal = Terminal{p, t}});
  for (std::size_t w = 0; w < netlist.wires.size(); ++w) places.push_back({.wire = w});
  return places;
}

// A guess with neither wire, terminal nor fuse must have a valid part, as its name is looked up
// last.
std::string GuessWords(const Circuit& circuit, const Guess& guess) {
  if (guess.wire) {
    const Wire& w = circuit.netlist.wires[*guess.wire];
    return trf("die Leitung %1 – %2", {TerminalName(circuit, w.from), TerminalName(circuit, w.to)});
  }
  if (guess.terminal) return trf("den Anschluss %1", {TerminalName(circuit, *guess.terminal)});
  if (guess.fuse) return tr("die Sicherung F1");
  return trf("das Teil %1", {PartName(circuit, guess.part)});
}
