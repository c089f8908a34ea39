#pragma once

#include <string>

// The running program's file name without directory and extension; empty where the system does
// not tell.
std::string ExecutableName();
