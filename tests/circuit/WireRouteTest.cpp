#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "circuit/ClearView.h"
#include "circuit/board/Board.h"
#include "circuit/board/FuseSymbol.h"
#include "circuit/board/WireRoute.h"
#include "circuit/netlist/TerminalNames.h"
#include "model/WiringBoard.h"

namespace {

using Pixel = std::pair<int, int>;

// The pixels of a wire's way drawn one pixel wide, as at scale 1, from end to end.
std::vector<Pixel> pixelsOf(std::span<const Part> parts, const Wire& wire) {
  std::vector<TPoint> way{TerminalPoint(parts[static_cast<size_t>(wire.from.part)], wire.from.index)};
  way.insert(way.end(), wire.via.begin(), wire.via.end());
  way.push_back(TerminalPoint(parts[static_cast<size_t>(wire.to.part)], wire.to.index));
  std::vector<Pixel> pixels{{way[0].X, way[0].Y}};
  for (size_t i = 1; i < way.size(); ++i) {
    EXPECT_TRUE(way[i].X == way[i - 1].X || way[i].Y == way[i - 1].Y) << "at right angles";
    const int dx = (way[i].X > way[i - 1].X) - (way[i].X < way[i - 1].X);
    const int dy = (way[i].Y > way[i - 1].Y) - (way[i].Y < way[i - 1].Y);
    for (TPoint p = way[i - 1]; p.X != way[i].X || p.Y != way[i].Y;) {
      p = {p.X + dx, p.Y + dy};
      pixels.push_back({p.X, p.Y});
    }
  }
  return pixels;
}

bool inside(Pixel p, const TRect& r) {
  return r.Left < p.first && p.first < r.Right && r.Top < p.second && p.second < r.Bottom;
}

TRect bodyOf(const Part& part) {
  switch (part.kind) {
    case PartKind::Lamp: return {part.at.X - 40, part.at.Y - 40, part.at.X + 40, part.at.Y + 40};
    case PartKind::Cell: return {part.at.X - 40, part.at.Y - 5, part.at.X + 40, part.at.Y + 5};
    default: return {part.at.X, part.at.Y, part.at.X + 60, part.at.Y + 60};
  }
}

// Which wires cover each pixel of the picture, one bit each.
class Owners {
 public:
  void add(Pixel p, size_t wire) { bits_[index(p)] |= 1u << wire; }
  unsigned of(Pixel p) const { return bits_[index(p)]; }

 private:
  static size_t index(Pixel p) { return static_cast<size_t>(p.second) * kWidth + static_cast<size_t>(p.first); }
  static constexpr size_t kWidth = 600, kHeight = 420;
  std::vector<unsigned> bits_ = std::vector<unsigned>(kWidth * kHeight);
};

// What no wire may run through: every label, the fuse, and each part but those of its ends.
struct Obstacles {
  explicit Obstacles(std::span<const Part> parts) {
    for (const Part& part : parts) {
      if (part.kind == PartKind::Junction) continue;
      for (const TRect& label : PartLabelBoxes(part)) labels.push_back(label);
      if (part.kind == PartKind::Cell) fuses.push_back(FuseBox(part.at));
    }
  }
  std::vector<TRect> labels, fuses;
};

// A person can read the board's wires: each keeps a stretch of pixels of its own, none comes
// near a terminal but its ends' or runs through a part, a label or the fuse, and two wires of
// different terminals share no stretch, only the pixel where they cross.
void expectReadable(const Board& board, const std::string& what) {
  // As the board lays them, its cell with the fuse in its line.
  const WiringBoard wiring(board);
  const Netlist netlist = wiring.netlist();
  const std::span<const Part> parts = netlist.parts;
  ASSERT_LE(netlist.wires.size(), 32u);
  std::vector<std::vector<Pixel>> pixels;
  Owners owners;
  for (size_t w = 0; w < netlist.wires.size(); ++w) {
    pixels.push_back(pixelsOf(parts, netlist.wires[w]));
    for (const Pixel& p : pixels.back()) owners.add(p, w);
  }
  const Obstacles obstacles(parts);
  const std::vector<Terminal> terminals = board.terminals();
  for (size_t w = 0; w < netlist.wires.size(); ++w) {
    const Wire& wire = netlist.wires[w];
    const std::string name =
        what + ": " + TerminalName(*board.task, wire.from) + "–" + TerminalName(*board.task, wire.to);
    const auto own =
        std::count_if(pixels[w].begin(), pixels[w].end(), [&](Pixel p) { return owners.of(p) == 1u << w; });
    EXPECT_GE(own, 5) << name;
    for (const Pixel& p : pixels[w]) {
      for (const Terminal t : terminals) {
        if (t == wire.from || t == wire.to) continue;
        const TPoint at = TerminalPoint(parts[static_cast<size_t>(t.part)], t.index);
        ASSERT_FALSE(std::abs(p.first - at.X) <= 8 && std::abs(p.second - at.Y) <= 8)
            << name << " touches " << TerminalName(*board.task, t);
      }
      for (const TRect& label : obstacles.labels) {
        ASSERT_FALSE(inside(p, label)) << name << " over a label";
      }
      for (const TRect& fuse : obstacles.fuses) {
        ASSERT_FALSE(inside(p, fuse)) << name << " through F1";
      }
      for (size_t q = 0; q < parts.size(); ++q) {
        if (parts[q].kind == PartKind::Junction) continue;
        if (static_cast<int>(q) == wire.from.part || static_cast<int>(q) == wire.to.part) continue;
        ASSERT_FALSE(inside(p, bodyOf(parts[q]))) << name << " through " << PartName(*board.task, static_cast<int>(q));
      }
    }
    for (size_t v = 0; v < w; ++v) {
      const Wire& other = netlist.wires[v];
      if (wire.from == other.from || wire.from == other.to || wire.to == other.from || wire.to == other.to) continue;
      for (size_t i = 1; i < pixels[w].size(); ++i)
        ASSERT_FALSE((owners.of(pixels[w][i - 1]) & owners.of(pixels[w][i]) & (1u << v)) != 0)
            << name << " runs along " << TerminalName(*board.task, other.from) << "–"
            << TerminalName(*board.task, other.to);
    }
  }
}

Board boardOf(const Circuit& task, std::vector<Wire> wires) {
  Board board = EmptyBoard(task);
  board.wires = std::move(wires);
  return board;
}

// Every wire that each task allows, alone on its board, and the task's own wiring.
TEST(WireRoute, EveryWireATaskAllowsCanBeRead) {
  for (const Circuit* task : CircuitFamily()) {
    expectReadable(SolvedBoard(*task), std::string(task->keyword) + " solved");
    const std::vector<Terminal> terminals = EmptyBoard(*task).terminals();
    for (size_t a = 0; a < terminals.size(); ++a)
      for (size_t b = a + 1; b < terminals.size(); ++b)
        expectReadable(boardOf(*task, {{terminals[a], terminals[b]}}), task->keyword);
  }
}

// Boards of up to twelve wires at random, as pupils who try things draw them.
TEST(WireRoute, RandomBoardsCanBeRead) {
  std::mt19937 random(20270105);
  for (const Circuit* task : CircuitFamily()) {
    const std::vector<Terminal> terminals = EmptyBoard(*task).terminals();
    std::uniform_int_distribution<size_t> pick(0, terminals.size() - 1);
    for (int round = 0; round < 40; ++round) {
      Board board = EmptyBoard(*task);
      const size_t count = 1 + round % 12;
      while (board.wires.size() < count) {
        const Terminal a = terminals[pick(random)], b = terminals[pick(random)];
        if (!(a == b) && !board.joins(a, b)) board.wires.push_back({a, b});
      }
      std::string what = task->keyword;
      for (const Wire& w : board.wires) what += " " + TerminalName(*task, w.from) + "–" + TerminalName(*task, w.to);
      expectReadable(board, what);
    }
  }
}

// A wire between two terminals of one part goes round it, where the picture shows it; a wire
// laid later leaves the earlier ones where they were; a traveller runs straight across.
TEST(WireRoute, AroundItsOwnPartAndAroundTheWiresLaidBefore) {
  const Circuit& task = TwoWayCircuit();
  const auto named = [&](const char* name) { return *TerminalNamed(task, name); };
  const std::vector<TPoint> round = WireCorners(task.netlist.parts, named("E1.2"), named("E1.1"));
  EXPECT_EQ(round.size(), 4u) << "out, past the lamp, back";
  EXPECT_TRUE(WireCorners(task.netlist.parts, named("S1.1"), named("S2.1")).empty());
  Board board = SolvedBoard(task);
  const RoutedWires before(task.netlist.parts, board.wires);
  board.wires.push_back({named("E1.2"), named("E1.1")});
  const RoutedWires after(task.netlist.parts, board.wires);
  for (size_t w = 0; w + 1 < board.wires.size(); ++w) {
    const auto& a = before.netlist().wires[w].via;
    const auto& b = after.netlist().wires[w].via;
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end(), [](TPoint p, TPoint q) {
      return p.X == q.X && p.Y == q.Y;
    })) << w;
  }
}

}  // namespace
