#pragma once

#include <functional>
#include <memory>

#include "circuit/board/Board.h"
#include "circuit/family/Circuit.h"
#include "platform/controls/Application.h"
#include "platform/paint/Painter.h"

class TForm1;

// What a main window shows over its paint boxes, in any switch positions of the circuit it
// shows: its size in logical pixels and a drawing at the painter's scale. The window's own
// positions are back as they were after each drawing.
struct PictureOfWindow {
  int width = 0;
  int height = 0;
  const Circuit* circuit = nullptr;
  // Without the current, a question's picture: nothing of the clear view tells the answer.
  std::function<void(Painter& painter, const Positions& positions, bool withCurrent)> draw;
};

PictureOfWindow PictureOf(TForm1& form);

// The views over the picture that a file shows as the window would.
struct ShownViews {
  bool clearView = false;
  bool voltage = false;
};

// The main window's picture, drawn by a main window that lives in memory and is never shown, so
// that no display is needed. One at a time, as the program has one main window.
class WindowPicture {
 public:
  explicit WindowPicture(const Circuit& circuit = TwoWayCircuit(), ShownViews views = {});
  // The wiring board: its task's parts, named, and its wires.
  explicit WindowPicture(const Board& board);
  ~WindowPicture();

  PictureOfWindow picture() const;

 private:
  std::unique_ptr<TApplication> application_;
};
