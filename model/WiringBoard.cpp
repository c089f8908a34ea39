#include "model/WiringBoard.h"

#include <algorithm>
#include <utility>

WiringBoard::WiringBoard(Board board)
    : board_(std::move(board)), routed_(std::make_unique<RoutedWires>(board_.task->netlist.parts, board_.wires)) {}

void WiringBoard::become(Board board) {
  board_ = std::move(board);
  routed_ = std::make_unique<RoutedWires>(board_.task->netlist.parts, board_.wires);
  verdict_.reset();
}

bool WiringBoard::addWire(Terminal from, Terminal to) {
  const bool there = std::any_of(board_.wires.begin(), board_.wires.end(), [&](const Wire& w) {
    return (w.from == from && w.to == to) || (w.from == to && w.to == from);
  });
  if (from == to || there) return false;
  undone_.push_back(board_);
  redone_.clear();
  Board next = board_;
  next.wires.push_back({from, to});
  become(std::move(next));
  return true;
}

bool WiringBoard::removeWire(std::size_t index) {
  if (index >= board_.wires.size()) return false;
  undone_.push_back(board_);
  redone_.clear();
  Board next = board_;
  next.wires.erase(next.wires.begin() + static_cast<std::ptrdiff_t>(index));
  become(std::move(next));
  return true;
}

bool WiringBoard::undo() {
  if (undone_.empty()) return false;
  redone_.push_back(board_);
  Board previous = std::move(undone_.back());
  undone_.pop_back();
  become(std::move(previous));
  return true;
}

bool WiringBoard::redo() {
  if (redone_.empty()) return false;
  undone_.push_back(board_);
  Board next = std::move(redone_.back());
  redone_.pop_back();
  become(std::move(next));
  return true;
}

const BoardVerdict& WiringBoard::check() {
  verdict_ = CheckBoard(board_);
  return *verdict_;
}
