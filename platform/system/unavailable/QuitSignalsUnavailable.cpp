// Quit signals on a system without them: the window system tells the program to end instead.
#include "platform/system/QuitSignals.h"

void CatchQuitSignals() {}
void FailOnQuitSignals() {}
void RemoveOnQuitSignal(const char*) {}
int AnnounceQuitSignals() { return -1; }
bool TakeQuitSignal() { return false; }
