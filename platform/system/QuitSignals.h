#pragma once

// SIGTERM, SIGINT and SIGHUP, the requests to end that come from outside (kill, Ctrl+C in the
// terminal, the terminal closed, the session ending; a hangup ignored from the start, as under
// nohup, stays ignored), end the program at every moment: with exit code 0, as the window's user
// would end it; by the signal itself (no success) while the program makes a file, whose
// temporary goes first, so that nothing half written is left behind.

// First thing in main: from now on each of them ends the process at once; one that the parent
// held back, and that arrived before, is taken now.
void CatchQuitSignals();

// From now on they end the process by the signal itself: the program's work is a file that they
// would cut short.
void FailOnQuitSignals();

// The temporary file being written, which a signal removes before the process ends; null when
// it is renamed or gone. The path is copied.
void RemoveOnQuitSignal(const char* temporaryPath);

// From now on each of them is announced instead: the descriptor returned becomes readable, and
// the event loop ends the program as the user would. Should the loop be held up (a server that
// no longer answers), the process ends by itself with exit code 0 two seconds later.
int AnnounceQuitSignals();

// Whether a signal was announced since the last call; never blocks.
bool TakeQuitSignal();
