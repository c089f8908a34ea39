#include <windows.h>

#include <filesystem>

#include "platform/ExecutableName.h"

std::string ExecutableName() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (n == 0 || n == MAX_PATH) return "Anwendung";
  return std::filesystem::path(path).stem().string();
}
