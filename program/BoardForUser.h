#pragma once

#include "circuit/board/Board.h"
#include "platform/system/FileForUser.h"

// A wiring board as the user gets it: its text file, named after its task in the program's
// language.
FileForUser BoardForUser(const Board& board);
