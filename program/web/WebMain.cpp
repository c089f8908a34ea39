// The program in a browser page: no command line, only the window, which lives on after main
// returns while the page calls back with every event.
#include "program/OpenWindow.h"

int main() { return OpenWindow({}); }
