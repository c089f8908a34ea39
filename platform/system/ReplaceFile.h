#pragma once

#include <stdexcept>
#include <string>

// A file that could not be written: which one, and why as the system's error number, or
// kNotAPlainFile.
class FileNotWritten : public std::runtime_error {
 public:
  // Something other than a plain file stands at the name (a named pipe, a device).
  static constexpr int kNotAPlainFile = -1;

  FileNotWritten(const std::string& path, int errorNumber);
  const std::string& path() const { return path_; }
  int errorNumber() const { return errorNumber_; }

 private:
  std::string path_;
  int errorNumber_;
};

// Writes the bytes to a new file beside the path and renames it over the path, so that the path
// holds either its old content or all of the new, never a part. A symbolic link is written
// through to its target; a file there keeps its permissions; one the user may not write to, and
// anything but a plain file, is refused. A quit signal meanwhile removes the new file. Throws
// FileNotWritten.
void ReplaceFile(const std::string& path, const std::string& bytes);
