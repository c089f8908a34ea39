/*
 * Saves a file under a free name in the documents folder, without asking the user. The folder
 * comes from the environment, then from user-dirs.dirs, then it is the home folder. Numbered names
 * are tried until an exclusive open succeeds, and the bytes go through that descriptor. A failed
 * write or close removes the new file and is thrown as FileNotWritten.
 */
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/system/FileForUser.h"
#include "platform/system/ReplaceFile.h"

namespace {

// stat follows symbolic links, so a link to a folder counts as one; an empty path, as from a
// missing setting, does not.
bool isFolder(const std::string& path) {
  struct stat status {};
  return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string home() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
  return "/";
}

// XDG_DOCUMENTS_DIR as xdg-user-dirs writes it into user-dirs.dirs: "$HOME/Dokumente" or an
// absolute path, in double quotes.
std::string documentsFromUserDirs(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string folder = config != nullptr && config[0] == '/' ? config : home + "/.config";
  std::ifstream dirs(folder + "/user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(dirs, line);) {
    if (!line.starts_with(key) || !line.ends_with("\"")) continue;
    // The key has 19 characters, its opening quote included: from a line of 30, substr(19, 10)
    // leaves out the closing quote too.
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME")) value = home + value.substr(5);
    if (value.starts_with("/")) return value;
  }
  return {};
}

std::string documentsFolder() {
  const std::string homeFolder = home();
  if (const char* named = std::getenv("XDG_DOCUMENTS_DIR"); named != nullptr && isFolder(named)) return named;
  if (const std::string fromDirs = documentsFromUserDirs(homeFolder); isFolder(fromDirs)) return fromDirs;
  return homeFolder;
}

// "Name.png", then "Name-2.png", "Name-3.png" and so on.
std::string candidate(const std::string& folder, const std::string& name, int number) {
  if (number == 1) return folder + "/" + name;
  // Only the last dot counts: "a.b.png" with number 2 becomes "a.b-2.png"; a name without a dot
  // gets the number at its end.
  const auto dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  return folder + "/" + stem + "-" + std::to_string(number) + extension;
}

void writeNew(int descriptor, const std::string& path, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // Kept before close and unlink can change errno; a write of 0 bytes sets none, so it is
      // reported as a full disk.
      const int error = written < 0 ? errno : ENOSPC;
      ::close(descriptor);
      ::unlink(path.c_str());
      throw FileNotWritten(path, error);
    }
    done += static_cast<size_t>(written);
  }
  // An error of an earlier write may show only at the close, so the file counts as written only
  // after it.
  if (::close(descriptor) != 0) {
    const int error = errno;
    ::unlink(path.c_str());
    throw FileNotWritten(path, error);
  }
}

}  // namespace

std::optional<FileHandedOver> HandFileToUser(const FileForUser& file) {
  const std::string folder = documentsFolder();
  for (int number = 1;; ++number) {
    const std::string path = candidate(folder, file.name, number);
    // Created only where nothing stands yet: no file of the user's is ever replaced, not even
    // one that appears between a look and the write.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // At number 10000 a taken name is an error like others, which ends the search.
    if (descriptor < 0 && errno == EEXIST && number < 10000) continue;
    if (descriptor < 0) throw FileNotWritten(path, errno);
    writeNew(descriptor, path, file.bytes);
    return FileHandedOver{path, false};
  }
}
