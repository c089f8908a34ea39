#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A finished run of a command: its exit code and what it printed.
struct CommandRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the program with the arguments in the directory and waits for it to end. Its output is
// kept, unless a shell redirection says where it goes instead (">/dev/full", ">&-").
CommandRun RunCommand(const std::filesystem::path& directory, const std::string& program,
                      const std::vector<std::string>& arguments, const std::string& outputTo = "");

// A new empty directory, removed with everything in it at the end of the scope.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // The names of the files in it.
  std::vector<std::string> files() const;

 private:
  std::filesystem::path path_;
};
