#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/system/FileForUser.h"
#include "platform/system/ReplaceFile.h"
#include "platform/system/posix/DescriptorPosix.h"
#include "platform/system/posix/TemporaryFilePosix.h"
#include "platform/system/posix/UserDirsPosix.h"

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

std::string documentsFolder() {
  const std::string homeFolder = home();
  if (const char* named = std::getenv("XDG_DOCUMENTS_DIR"); named != nullptr && named[0] == '/' && isFolder(named))
    return named;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is to be ignored, as the XDG rules say.
  const std::string configFolder = config != nullptr && config[0] == '/' ? config : homeFolder + "/.config";
  const auto fromDirs = DocumentsFolderIn(ReadUserDirs(configFolder + "/user-dirs.dirs"), homeFolder);
  if (fromDirs && isFolder(*fromDirs)) return *fromDirs;
  return homeFolder;
}

// "Name.png", then "Name-2.png", "Name-3.png" and so on.
std::string name(const std::string& first, int number) {
  if (number == 1) return first;
  const auto dot = first.rfind('.');
  const std::string stem = dot == std::string::npos ? first : first.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : first.substr(dot);
  return stem + "-" + std::to_string(number) + extension;
}

std::string candidate(const std::string& folder, const std::string& first, int number) {
  return folder + "/" + name(first, number);
}

}  // namespace

std::optional<FileHandedOver> HandFileToUser(const FileForUser& file) {
  const std::string folder = documentsFolder();
  const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0) throw FileNotWritten(folder, errno);
  // Written whole under a temporary name first: a name of the user's never holds a part.
  TemporaryFile written(directory.get(), folder);
  if (written.error() != 0) throw FileNotWritten(candidate(folder, file.name, 1), written.error());
  if (const int error = written.write(file.bytes, std::nullopt); error != 0)
    throw FileNotWritten(candidate(folder, file.name, 1), error);
  for (int number = 1;; ++number) {
    const std::string path = candidate(folder, file.name, number);
    // Taken only where nothing stands yet: no file of the user's is ever replaced, not even one
    // that appears between a look and the rename.
    const int error = written.takeFree(name(file.name, number));
    if (error == EEXIST && number < 10000) continue;
    if (error != 0) throw FileNotWritten(path, error);
    if (::fsync(directory.get()) != 0 && errno != EINVAL) throw FileNotWritten(path, errno);
    return FileHandedOver{path, false};
  }
}
