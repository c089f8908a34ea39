/*
 * Keeps the board's history as whole copies: a change pushes the old board onto the undo stack, a
 * step moves boards between the two stacks, and both end in become, which routes the wires again
 * and drops the verdict.
 */
#include "model/WiringBoard.h"

#include <utility>

namespace {

// The board draws the fuse F1 in the cell's line, its + terminal below it.
std::vector<Part> fusedParts(const Board& board) {
  std::vector<Part> parts(board.task->netlist.parts.begin(), board.task->netlist.parts.end());
  for (Part& p : parts)
    if (p.kind == PartKind::Cell) p.fused = true;
  return parts;
}

}  // namespace

// Members are built in their declared order; the parts are read from board_, since the argument
// has been moved from by then.
WiringBoard::WiringBoard(Board board)
    : board_(std::move(board)),
      parts_(fusedParts(board_)),
      routed_(std::make_unique<RoutedWires>(parts_, board_.wires)) {}

void WiringBoard::become(Board board) {
  board_ = std::move(board);
  routed_ = std::make_unique<RoutedWires>(parts_, board_.wires);
  verdict_.reset();
}

void WiringBoard::change(Board next) {
  undone_.push_back(board_);
  // The boards undone earlier do not follow from this change, so redo must not bring them back.
  redone_.clear();
  become(std::move(next));
}

bool WiringBoard::step(std::vector<Board>& from, std::vector<Board>& to) {
  if (from.empty()) return false;
  to.push_back(board_);
  Board next = std::move(from.back());
  from.pop_back();
  become(std::move(next));
  return true;
}

bool WiringBoard::addWire(Terminal from, Terminal to) {
  if (from == to || board_.joins(from, to)) return false;
  Board next = board_;
  next.wires.push_back({from, to});
  change(std::move(next));
  return true;
}

bool WiringBoard::removeWire(std::size_t index) {
  if (index >= board_.wires.size()) return false;
  Board next = board_;
  next.wires.erase(next.wires.begin() + static_cast<std::ptrdiff_t>(index));
  change(std::move(next));
  return true;
}

bool WiringBoard::undo() { return step(undone_, redone_); }

bool WiringBoard::redo() { return step(redone_, undone_); }

const BoardVerdict& WiringBoard::check() {
  verdict_ = CheckBoard(board_);
  return *verdict_;
}
