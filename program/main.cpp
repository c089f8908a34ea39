// The entry on Linux, where the arguments are the bytes the system gives.
#include <string>
#include <vector>

#include "platform/system/QuitSignals.h"
#include "program/RunProgram.h"

int main(int argc, char** argv) {
  CatchQuitSignals();
  return RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
