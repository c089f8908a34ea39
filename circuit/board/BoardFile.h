#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "circuit/board/Board.h"

// A board as a text file that a teacher can read and edit:
//
//   wechselschalter-aufgabe 1
//   aufgabe wechsel
//   leitung S1.L G1.+
//
// the task by the name --schaltung takes (in any of the program's languages), then a wire a
// line from terminal to terminal, named as the readings name them. "#" begins a comment to the
// line's end; blank lines and spaces round the words count for nothing.
inline constexpr const char* kBoardMagic = "wechselschalter-aufgabe";
inline constexpr int kBoardVersion = 1;
// A teacher's board is a few dozen lines: a text near this size is not one.
inline constexpr std::size_t kLargestBoardText = 1 << 20;

// A text that is not such a board; what() names the line and what is wrong in it, in one line of
// the program's words.
class BadBoardFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws BadBoardFile, also for a text longer than kLargestBoardText.
Board ReadBoard(const std::string& text);
// The board as such a text, the task and wires by their German names.
std::string BoardText(const Board& board);
