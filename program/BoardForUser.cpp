/*
 * Packs a board's text as a plain-text file named after its task.
 */
#include "program/BoardForUser.h"

#include "circuit/board/BoardFile.h"
#include "translation/Translation.h"

FileForUser BoardForUser(const Board& board) {
  return {trf("%1-Aufgabe", {board.task->name()}) + ".txt", tr("Aufgabe (Text)"), "text/plain", BoardText(board)};
}
