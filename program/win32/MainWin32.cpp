// The entry on Windows: the arguments as the system keeps them, in UTF-16, so that a file name
// with letters beyond the ANSI code page's (ü in some, Ω or 日本 in most) arrives whole.
#include <string>
#include <vector>

#include "platform/system/QuitSignals.h"
#include "platform/system/win32/Utf16Win32.h"
#include "program/RunProgram.h"

int wmain(int argc, wchar_t** argv) {
  CatchQuitSignals();
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Narrow(argv[i]));
  return RunProgram(arguments);
}
