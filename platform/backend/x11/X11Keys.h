#pragma once

#include "platform/backend/x11/X11.h"
#include "platform/base/Input.h"

// A key by its meaning, from the symbol that the keyboard layout gives it (so that the German
// layout's own plus key is Plus, as the keypad's is).
Key KeyFromSymbol(KeySym symbol);

// The letter a..z for a letter key, lower case, or the digit 1..9; 0 for any other.
char LetterFromSymbol(KeySym symbol);
