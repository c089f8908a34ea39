#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "circuit/board/BoardCheck.h"
#include "circuit/board/BoardFile.h"

// What a board's file promises for any bytes at all, for the fuzzer and for the corpus it kept:
// they give a board, whose check says one or two sentences on one line and whose text reads
// back as the same board, or they are refused with one line that names the line at fault (or
// the whole file). Nothing else happens. What broke, or nothing.
inline std::optional<std::string> BrokenBoardPromise(std::string_view bytes) {
  Board board;
  try {
    board = ReadBoard(std::string(bytes));
  } catch (const BadBoardFile& bad) {
    const std::string message = bad.what();
    if (message.empty() || message.find('\n') != std::string::npos) return "a refusal not of one line: " + message;
    return std::nullopt;
  }
  const BoardVerdict verdict = CheckBoard(board);
  if (verdict.words.empty() || verdict.words.find('\n') != std::string::npos)
    return "a verdict not of one line: " + verdict.words;
  const Board again = ReadBoard(BoardText(board));
  if (again.task != board.task || again.wires.size() != board.wires.size()) return "its text reads back otherwise";
  for (size_t i = 0; i < again.wires.size(); ++i)
    if (!(again.wires[i].from == board.wires[i].from) || !(again.wires[i].to == board.wires[i].to))
      return "its text reads back with other wires";
  return std::nullopt;
}
