/*
 * Derives the program's name from its module path, cut to the bare file name and converted to
 * UTF-8.
 */
#include <windows.h>

#include "platform/ExecutableName.h"

std::string ExecutableName() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A result of MAX_PATH means the path was cut off, so the fallback serves.
  if (n == 0 || n == MAX_PATH) return "Anwendung";
  std::wstring name(path, n);
  name = name.substr(name.find_last_of(L"\\/") + 1);
  name = name.substr(0, name.rfind(L'.'));
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}
