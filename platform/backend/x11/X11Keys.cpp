/*
 * Named keys match in a switch; what falls through is sorted into digit, letter or other by the
 * character LetterFromSymbol finds.
 */
#include "platform/backend/x11/X11Keys.h"

#include <X11/keysym.h>

Key KeyFromSymbol(KeySym symbol) {
  switch (symbol) {
    case XK_space:
    case XK_KP_Space: return Key::Space;
    case XK_Return:
    case XK_KP_Enter: return Key::Enter;
    case XK_Escape: return Key::Escape;
    case XK_Tab:
    // Shift+Tab commonly arrives as this symbol.
    case XK_ISO_Left_Tab: return Key::Tab;
    case XK_F4: return Key::F4;
    case XK_F11: return Key::F11;
    case XK_Delete:
    case XK_KP_Delete: return Key::Delete;
    case XK_BackSpace: return Key::Backspace;
    case XK_Left:
    case XK_KP_Left: return Key::Left;
    case XK_Right:
    case XK_KP_Right: return Key::Right;
    case XK_plus:
    // On a US layout the plus key gives equal without Shift.
    case XK_equal:
    case XK_KP_Add: return Key::Plus;
    case XK_minus:
    case XK_KP_Subtract: return Key::Minus;
    // The keypad's zero with Num Lock off is Insert.
    case XK_0:
    case XK_KP_0:
    case XK_KP_Insert: return Key::Zero;
    default: {
      // XK_7 gives '7' and so Digit, XK_q gives Letter, and XK_F5 gives 0 and so Other.
      const char c = LetterFromSymbol(symbol);
      if (c >= '1' && c <= '9') return Key::Digit;
      return c != 0 ? Key::Letter : Key::Other;
    }
  }
}

char LetterFromSymbol(KeySym symbol) {
  if (symbol >= XK_a && symbol <= XK_z) return static_cast<char>('a' + (symbol - XK_a));
  // Capitals from Shift or Caps Lock fold to lower case: XK_C lies two past XK_A, giving 'c'.
  if (symbol >= XK_A && symbol <= XK_Z) return static_cast<char>('a' + (symbol - XK_A));
  if (symbol >= XK_1 && symbol <= XK_9) return static_cast<char>('1' + (symbol - XK_1));
  if (symbol >= XK_KP_1 && symbol <= XK_KP_9) return static_cast<char>('1' + (symbol - XK_KP_1));
  return 0;
}
