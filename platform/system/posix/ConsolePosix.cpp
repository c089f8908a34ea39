// On POSIX systems stdout and stderr always lead somewhere the user chose.
#include <cstdio>

#include "platform/system/Console.h"

bool ConsoleReachesUser() { return true; }

void ShowTextBox(const std::string&, const std::string& text, bool) { std::fputs(text.c_str(), stderr); }
