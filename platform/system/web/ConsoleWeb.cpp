// In a browser, stdout and stderr go to the page's console.
#include <cstdio>

#include "platform/system/Console.h"

bool ConsoleReachesUser() { return true; }

void ShowTextBox(const std::string&, const std::string& text, bool) { std::fputs(text.c_str(), stderr); }
