/*
 * Cuts folder and last extension off the module's path; a path that fills the buffer may be
 * truncated and counts as unknown.
 */
#include <windows.h>

#include "platform/system/ExecutableName.h"
#include "platform/system/win32/Utf16Win32.h"

std::string ExecutableName() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (n == 0 || n == MAX_PATH) return {};
  std::wstring name(path, n);
  name = name.substr(name.find_last_of(L"\\/") + 1);
  return Narrow(name.substr(0, name.rfind(L'.')));
}
