#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/system/ReplaceFile.h"
#include "platform/system/posix/DescriptorPosix.h"
#include "platform/system/posix/TemporaryFilePosix.h"

namespace {

[[noreturn]] void fail(const std::string& path, int error) { throw FileNotWritten(path, error); }

// The folder and the name within it; the folder is opened and the file written relative to it,
// so that a temporary name beside a target near the longest path still fits.
struct Place {
  std::string directory;
  std::string name;
};

Place placeOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Where a path leads through its symbolic links, as cp and editors write through them: the
// target of the last link, whether it exists or not.
std::string throughLinks(std::string path) {
  for (int link = 0; link < 40; ++link) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length < 0) return path;
    const std::string to(target, static_cast<std::size_t>(length));
    if (to.empty() || to[0] == '/') {
      path = to;
    } else {
      const Place place = placeOf(path);
      path = place.directory + "/" + to;
    }
  }
  fail(path, ELOOP);
}

// What stands at the name already, if anything: a plain file that the user may write, or a
// refusal. A file the user could not write to is not replaced either, though the folder would
// let a new one take its name.
std::optional<struct stat> existingFile(int directory, const Place& place, const std::string& path) {
  struct stat existing {};
  if (::fstatat(directory, place.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return std::nullopt;
    fail(path, errno);
  }
  if (S_ISDIR(existing.st_mode)) fail(path, EISDIR);
  if (!S_ISREG(existing.st_mode)) fail(path, FileNotWritten::kNotAPlainFile);
  if (::faccessat(directory, place.name.c_str(), W_OK, AT_EACCESS) != 0) fail(path, errno);
  return existing;
}

}  // namespace

void ReplaceFile(const std::string& asked, const std::string& bytes) {
  const std::string path = throughLinks(asked);
  const Place place = placeOf(path);
  if (place.name.empty()) fail(asked, EISDIR);
  const Descriptor directory(::open(place.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0) fail(asked, errno);
  const std::optional<struct stat> existing = existingFile(directory.get(), place, asked);
  TemporaryFile file(directory.get(), place.directory);
  if (file.error() != 0) fail(asked, file.error());
  // The file keeps the permissions it had.
  int error = file.write(bytes, existing ? std::optional<mode_t>(existing->st_mode & 07777) : std::nullopt);
  if (error == 0) error = file.replace(place.name);
  if (error != 0) fail(asked, error);
  // The new name is in the folder for good only once the folder is on the disk.
  if (::fsync(directory.get()) != 0 && errno != EINVAL) fail(asked, errno);
}
