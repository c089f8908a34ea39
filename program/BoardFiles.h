#pragma once

#include <stdexcept>
#include <string>

#include "circuit/board/Board.h"
#include "program/CommandLine.h"

// The wiring board's files without a window: --pruefen checks a board's file, and
// --aufgabe-speichern writes the circuit as a finished board.

// A file that could not be read as a board: what() names it and says why, in one line.
class BoardFileUnread : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The verdict on the board in the file, in the program's words. Throws BoardFileUnread.
struct CheckedBoard {
  bool right = false;
  std::string words;
};
CheckedBoard CheckBoardFile(const std::string& path);
// The board of --verdrahten: a circuit's task unwired, by the circuit's name, or a board's file.
// Throws BoardFileUnread.
Board StartingBoard(const std::string& value);
// The board of --verdrahten as it starts, or else the circuit of --schaltung wired as the family
// wires it. Throws FileNotWritten and BoardFileUnread.
void SaveBoard(const CommandLine& line);
