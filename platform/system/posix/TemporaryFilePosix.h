#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// A file written whole under a temporary name in a folder before it takes its own: a quit
// signal at any moment removes it, and so does its owner unless it took its name. The name,
// ".<program>-<process>-<letters>.tmp", lets a later run remove one that a killed process left.
// Errors are the system's error numbers, 0 for none.
class TemporaryFile {
 public:
  // In the folder open as directory, whose path is directoryPath; first removes the program's
  // temporaries there whose processes are gone.
  TemporaryFile(int directory, const std::string& directoryPath);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Whether it could be made.
  int error() const { return error_; }
  // Writes the bytes with the permissions given, or a new file's, and puts them on the disk.
  int write(const std::string& bytes, std::optional<mode_t> permissions);
  // Takes the name, replacing what stands there.
  int replace(const std::string& name);
  // Takes the name where nothing stands yet; EEXIST where something does.
  int takeFree(const std::string& name);

 private:
  // After it took a name: nothing is left to remove.
  void named();

  int directory_;
  std::string name_;
  int fd_ = -1;
  int error_ = 0;
  bool named_ = false;
};

// Removes the program's temporaries in the open folder that processes now gone left behind.
void RemoveLeftTemporaries(int directory);
