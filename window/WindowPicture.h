#pragma once

#include <memory>

#include "platform/controls/Application.h"
#include "platform/paint/Painter.h"

// The main window's picture in any switch positions, drawn by a main window that lives in
// memory and is never shown, so that no display is needed. One at a time, as the program has
// one main window.
class WindowPicture {
 public:
  WindowPicture();
  ~WindowPicture();

  int width() const;
  int height() const;
  // Exactly what the window shows over its paint boxes, at the painter's scale.
  void draw(Painter& painter, int left, int right);

 private:
  std::unique_ptr<TApplication> application_;
};
