#pragma once

#include <optional>

// PDF's WinAnsiEncoding, the one that its simple fonts share with Windows' code page 1252:
// the byte of a character, none for a character it lacks; and the character of a byte.
std::optional<unsigned char> WinAnsiByte(char32_t c);
char32_t WinAnsiCharacter(unsigned char byte);
