#pragma once

// SIGTERM and SIGINT, the requests to end that come from outside (kill, Ctrl+C in the terminal,
// the session ending), end the program with exit code 0 at every moment.

// From now on each of them ends the process at once: nothing is open yet that could be lost,
// and making a connection to a server that does not answer may block for ever.
void EndAtOnceOnQuitSignals();

// From now on each of them is announced instead: the descriptor returned becomes readable, and
// the event loop ends the program as the user would. Should the loop be held up (a server that
// no longer answers), the process ends by itself with exit code 0 two seconds later.
int AnnounceQuitSignals();

// Whether a signal was announced since the last call; never blocks.
bool TakeQuitSignal();
