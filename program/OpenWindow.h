#pragma once

#include <functional>
#include <optional>

#include "circuit/board/Board.h"
#include "circuit/family/Circuit.h"
#include "circuit/faults/Faults.h"

class TForm1;

// How the main window opens: at the scale asked for, else the desktop's; with the truth table;
// fitting the whole layout into the window at any size, as in a browser's page, and there with
// the controls beside the picture below it where the room is taller than wide.
struct WindowStart {
  std::optional<double> scale;
  // The window opens on the wiring board, this one; or finding this fault.
  std::optional<Board> board;
  std::optional<Fault> fault;
  bool truthTable = false;
  bool fit = false;
  bool stackWhenUpright = false;
  bool prediction = false;
  const Circuit* circuit = &TwoWayCircuit();
  bool clearView = false;
  bool voltage = false;
  // Connects what the program adds to the window (its files), once the window is made.
  std::function<void(TForm1&)> connect;
};

// Opens the main window and runs it: on a desktop until it closes; in the browser, whose page
// owns the loop, the window goes on after the call returns. 0, or 1 where there is no display or
// no memory left for the window.
int OpenWindow(const WindowStart& start);
