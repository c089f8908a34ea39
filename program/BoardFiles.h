#pragma once

#include <stdexcept>
#include <string>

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
// The circuit of --schaltung, wired as the family wires it. Throws FileNotWritten.
void SaveSolvedBoard(const CommandLine& line);
