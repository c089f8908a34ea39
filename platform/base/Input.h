#pragma once

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys by what they mean: Plus also for "=" and the keypad's plus, Zero for either zero; the
// letters as Letter and the digits 1 to 9 as Digit, with the character itself beside it.
enum class Key {
  Space,
  Enter,
  Escape,
  Tab,
  F4,
  F11,
  Left,
  Right,
  Plus,
  Minus,
  Zero,
  Delete,
  Backspace,
  Letter,
  Digit,
  Other
};

// A key going down, as a form's key handlers see it. A handler that acts on it marks it handled,
// and then no one else gets it.
struct TKeyPress {
  Key key = Key::Other;
  // Lower case, for Key::Letter; '1' to '9' for Key::Digit.
  char letter = 0;
  bool shift = false;
  // Held for a shortcut of the program's own: the focused control does not see the key.
  bool ctrl = false;
  bool repeat = false;
  bool handled = false;
};
