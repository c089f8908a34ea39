// A program of the Windows subsystem starts without a console. Started from cmd or PowerShell,
// it attaches to theirs, and stdout and stderr are opened on it, unless they already lead
// somewhere (a pipe or a file the caller redirected them to).
#include <windows.h>

#include <cstdio>

#include "platform/system/Console.h"
#include "platform/system/win32/Utf16Win32.h"

namespace {

bool redirected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool attach() {
  if (redirected(STD_OUTPUT_HANDLE)) return true;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  // The console shows UTF-8 as the program writes it.
  SetConsoleOutputCP(CP_UTF8);
  std::freopen("CONOUT$", "w", stdout);
  if (!redirected(STD_ERROR_HANDLE)) std::freopen("CONOUT$", "w", stderr);
  return true;
}

}  // namespace

bool ConsoleReachesUser() {
  static const bool attached = attach();
  return attached;
}

void ShowTextBox(const std::string& title, const std::string& text, bool isError) {
  MessageBoxW(nullptr, Widen(text).c_str(), Widen(title).c_str(),
              MB_OK | (isError ? MB_ICONERROR : MB_ICONINFORMATION));
}
