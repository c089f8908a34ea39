#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>

#include "platform/system/QuitSignals.h"
#include "platform/system/ReplaceFile.h"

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

// A descriptor closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes it now; false when the close reports an error, as a late write error is.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A new file of a short name unique in the folder, as readable as any new file of the user's.
int createTemporary(int directory, std::string& name) {
  static std::mt19937 random{std::random_device{}()};
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    // A dot and eight letters, set in place: appending to "." trips GCC 12's -Wrestrict.
    name.assign(9, '.');
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = kLetters[random() % (sizeof kLetters - 1)];
    const int fd = ::openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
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
  std::string temporary;
  Descriptor file(createTemporary(directory.get(), temporary));
  if (file.get() < 0) fail(asked, errno);
  // A signal meanwhile takes the temporary with it.
  const std::string temporaryPath = place.directory + "/" + temporary;
  RemoveOnQuitSignal(temporaryPath.c_str());
  // The file keeps the permissions it had.
  bool written = !existing || ::fchmod(file.get(), existing->st_mode & 07777) == 0;
  written = written && writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  int error = written ? 0 : errno;
  if (!file.close() && error == 0) error = errno;
  if (error == 0 && ::renameat(directory.get(), temporary.c_str(), directory.get(), place.name.c_str()) != 0)
    error = errno;
  if (error != 0) ::unlinkat(directory.get(), temporary.c_str(), 0);
  RemoveOnQuitSignal(nullptr);
  if (error != 0) fail(asked, error);
  // The new name is in the folder for good only once the folder is on the disk.
  if (::fsync(directory.get()) != 0 && errno != EINVAL) fail(asked, errno);
}
