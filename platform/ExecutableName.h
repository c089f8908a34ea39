#pragma once

#include <string>

// The running program's file name without directory and extension.
std::string ExecutableName();
