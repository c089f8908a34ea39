#include <windows.h>
// commdlg.h needs windows.h first.
#include <commdlg.h>

#include <string>
#include <vector>

#include "platform/system/FileForUser.h"
// windows.h names its own ReplaceFile function by a macro; the program's is meant here.
#undef ReplaceFile
#include "platform/system/ReplaceFile.h"
#include "platform/system/win32/Utf16Win32.h"

std::optional<FileHandedOver> HandFileToUser(const FileForUser& file) {
  const auto dot = file.name.rfind('.');
  const std::wstring extension = dot == std::string::npos ? L"" : Widen(file.name.substr(dot + 1));
  // "PNG-Bild (*.png)", then the pattern, each ended by a null, the list by another.
  std::wstring filter = Widen(file.kind) + L" (*." + extension + L")";
  filter += L'\0';
  filter += L"*." + extension;
  filter += L'\0';
  filter += L'\0';
  std::vector<wchar_t> path(32768, L'\0');
  const std::wstring suggested = Widen(file.name);
  suggested.copy(path.data(), path.size() - 1);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  // Modal over the program's window that has the keyboard.
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = extension.c_str();
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  const std::string chosen = Narrow(path.data());
  ReplaceFile(chosen, file.bytes);
  return FileHandedOver{chosen, true};
}
