#pragma once

#include <signal.h>

// The signals that ask the program to end from outside, as QuitSignals.h handles them: for
// code that must hold them back for a moment.
sigset_t QuitSignalSet();
