#pragma once

#include <string>
#include <vector>

// The program on the desktop, once its entry has caught the quit signals: the arguments after
// its name, in UTF-8, as the system gave them; the exit code.
int RunProgram(const std::vector<std::string>& arguments);
