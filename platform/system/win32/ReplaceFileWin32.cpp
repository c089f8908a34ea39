#include <windows.h>

#include <cerrno>
#include <string>

// windows.h names its own ReplaceFile function by a macro; the program's is meant here.
#undef ReplaceFile
#include "platform/system/ReplaceFile.h"
#include "platform/system/win32/Utf16Win32.h"

namespace {

// The system's error as the error number that the program's messages explain.
int errorNumberOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    default: return EIO;
  }
}

[[noreturn]] void fail(const std::string& path) { throw FileNotWritten(path, errorNumberOf(GetLastError())); }

bool writeAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return FlushFileBuffers(file) != 0;
}

}  // namespace

// A new file beside the target, renamed over it: the target holds its old content or all of the
// new. A target the user may not write to (read-only, or a folder) makes the rename fail.
void ReplaceFile(const std::string& path, const std::string& bytes) {
  const std::wstring target = Widen(path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    throw FileNotWritten(path, FileNotWritten::kNotAPlainFile);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    throw FileNotWritten(path, EACCES);
  const std::wstring temporary = target + L".~" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) fail(path);
  const bool written = writeAll(file, bytes);
  const DWORD writeError = GetLastError();
  CloseHandle(file);
  if (!written || !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = written ? GetLastError() : writeError;
    DeleteFileW(temporary.c_str());
    throw FileNotWritten(path, errorNumberOf(error));
  }
}
