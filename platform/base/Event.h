#pragma once

#include "platform/base/Input.h"

class NativeWindow;

// What a back-end reports from the window system, in logical client pixels.
struct Event {
  enum Type {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel,
    MouseEnter,
    MouseLeave,
    KeyDown,
    KeyUp,
    FocusIn,
    FocusOut,
    Resized,
    Exposed,
    CloseRequested,
    // For the application as a whole, with no window.
    QuitRequested
  };

  Type type = Exposed;
  // The window the event is for; none for QuitRequested.
  NativeWindow* window = nullptr;
  int x = 0;
  int y = 0;
  TMouseButton button = mbLeft;
  bool doubleClick = false;
  int wheelX = 0;
  int wheelY = 0;  // positive: away from the user
  Key key = Key::Other;
  // Lower case, for Key::Letter.
  char letter = 0;
  bool alt = false;
  bool shift = false;
  bool ctrl = false;
  // A key held down long enough to repeat.
  bool repeat = false;
  // FocusIn: the focus came with a press of the pointer, not with the Tab key (shift: Shift+Tab).
  bool byPointer = false;

  // What the user does with mouse and keyboard, as opposed to what the window system reports.
  bool IsInput() const { return type <= KeyUp; }
};
