#pragma once

#include <string>

// Whether what the program writes to stdout and stderr reaches the user. A Windows program with
// windows of its own has no console: started from one, it is connected to it here; started from
// the desktop, there is none, and the text goes to a box instead.
bool ConsoleReachesUser();

// A box of the system's own with the text and one button, for a program without a console.
void ShowTextBox(const std::string& title, const std::string& text, bool isError);
