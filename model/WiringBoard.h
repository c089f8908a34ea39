#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "circuit/board/Board.h"
#include "circuit/board/BoardCheck.h"
#include "circuit/board/WireRoute.h"

// The wiring board while the pupil wires it: the board as it stands with each wire's way, the
// changes that can be undone and redone, and the last check's verdict, which any change takes
// back.
class WiringBoard {
 public:
  explicit WiringBoard(Board board);

  const Board& board() const { return board_; }
  // The task's parts, the cell with its fuse in the line, with the board's wires and their
  // ways, for the solver and the picture.
  Netlist netlist() const { return routed_->netlist(); }
  const std::optional<BoardVerdict>& verdict() const { return verdict_; }

  // Each false where nothing changed: a wire from a terminal to itself or one already there; a
  // wire that is not there; nothing to undo or redo.
  bool addWire(Terminal from, Terminal to);
  bool removeWire(std::size_t index);
  bool undo();
  bool redo();
  const BoardVerdict& check();

 private:
  void become(Board board);
  // A change that can be undone; a step back or forth along the changes.
  void change(Board next);
  bool step(std::vector<Board>& from, std::vector<Board>& to);

  Board board_;
  // The task's, which every change keeps.
  const std::vector<Part> parts_;
  std::unique_ptr<RoutedWires> routed_;
  std::vector<Board> undone_, redone_;
  std::optional<BoardVerdict> verdict_;
};
