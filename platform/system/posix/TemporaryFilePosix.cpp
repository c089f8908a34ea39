/*
 * Makes a file under a temporary name in an open folder, fills it, and moves it to its final name
 * with one system call. The constructor sweeps old leftovers, creates the file and arms its
 * removal on a quit signal; write must follow once, then replace or takeFree. What the destructor
 * still removes depends on named_, which is set when a rename has used up the temporary name. All
 * calls work relative to the caller's folder descriptor, which must stay open as long as the
 * object lives.
 */
#include "platform/system/posix/TemporaryFilePosix.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>

#include "platform/system/ExecutableName.h"
#include "platform/system/QuitSignals.h"
#include "platform/system/posix/QuitSignalsPosix.h"

namespace {

// A temporary's name starts so, and goes on with the process's number.
std::string prefix() {
  const std::string program = ExecutableName();
  return "." + (program.empty() ? std::string("program") : program) + "-";
}

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLetterCount = 8;
constexpr std::string_view kEnding = ".tmp";

std::string newName() {
  static std::mt19937 random{std::random_device{}()};
  std::string name = prefix() + std::to_string(::getpid()) + "-";
  // The minus one leaves out the string's closing null, so the index runs from 0 to 35.
  for (std::size_t i = 0; i < kLetterCount; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name + std::string(kEnding);
}

// The process that made a temporary of this name, or 0 for a name that is none of the program's.
pid_t makerOf(const std::string& name) {
  const std::string start = prefix();
  if (!name.starts_with(start) || !name.ends_with(kEnding)) return 0;
  // The lengths cannot overlap, since the start ends in a dash and the ending has none. With the
  // program "prog", ".prog-4711-ab12cd34.tmp" leaves "4711-ab12cd34": the dash is at 4 and 13 - 4
  // - 1 = 8 letters follow.
  const std::string middle = name.substr(start.size(), name.size() - start.size() - kEnding.size());
  const auto dash = middle.find('-');
  // At most nine digits, so that the number fits pid_t and std::stol cannot throw.
  if (dash == std::string::npos || dash == 0 || dash > 9 || middle.size() - dash - 1 != kLetterCount) return 0;
  if (middle.find_first_not_of("0123456789") != dash) return 0;
  if (middle.find_first_not_of(kLetters, dash + 1) != std::string::npos) return 0;
  return static_cast<pid_t>(std::stol(middle.substr(0, dash)));
}

// Long enough that no write of the program's is still going on, were the number to be reused.
constexpr std::time_t kSecondsAfterWhichLeft = 60;

bool leftBehind(int directory, const std::string& name) {
  const pid_t maker = makerOf(name);
  if (maker <= 0 || maker == ::getpid()) return false;
  struct stat status {};
  if (::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) return false;
  if (std::time(nullptr) - status.st_mtime < kSecondsAfterWhichLeft) return false;
  // Signal 0 only asks whether the process exists. EPERM means that it does, under another user,
  // so only ESRCH counts as gone.
  return ::kill(maker, 0) != 0 && errno == ESRCH;
}

// The quit signals held back while a temporary is made and its removal armed, so that none
// comes between the two.
class QuitSignalsHeld {
 public:
  QuitSignalsHeld() {
    const sigset_t quit = QuitSignalSet();
    sigprocmask(SIG_BLOCK, &quit, &before_);
  }
  ~QuitSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  QuitSignalsHeld(const QuitSignalsHeld&) = delete;
  QuitSignalsHeld& operator=(const QuitSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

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

}  // namespace

void RemoveLeftTemporaries(int directory) {
  // closedir closes the descriptor it was given, so the listing gets a duplicate and the caller's
  // stays open.
  const int copy = ::dup(directory);
  if (copy < 0) return;
  DIR* folder = ::fdopendir(copy);
  if (folder == nullptr) {
    ::close(copy);
    return;
  }
  while (const dirent* entry = ::readdir(folder))
    if (leftBehind(directory, entry->d_name)) ::unlinkat(directory, entry->d_name, 0);
  ::closedir(folder);
}

TemporaryFile::TemporaryFile(int directory, const std::string& directoryPath) : directory_(directory) {
  RemoveLeftTemporaries(directory);
  const QuitSignalsHeld held;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name_ = newName();
    fd_ = ::openat(directory, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try; any other error would come again.
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  // The signal handler unlinks by path, without the folder's descriptor, so it needs the folder's
  // path too. A signal held back until now arrives when held is destroyed, with the removal armed.
  RemoveOnQuitSignal((directoryPath + "/" + name_).c_str());
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (error_ == 0 && !named_) ::unlinkat(directory_, name_.c_str(), 0);
  RemoveOnQuitSignal(nullptr);
}

int TemporaryFile::write(const std::string& bytes, std::optional<mode_t> permissions) {
  bool written = !permissions || ::fchmod(fd_, *permissions) == 0;
  written = written && writeAll(fd_, bytes) && ::fsync(fd_) == 0;
  int error = written ? 0 : errno;
  const int fd = fd_;
  // Cleared before closing, so that the destructor does not close the same number again.
  fd_ = -1;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

void TemporaryFile::named() {
  named_ = true;
  RemoveOnQuitSignal(nullptr);
}

int TemporaryFile::replace(const std::string& name) {
  if (::renameat(directory_, name_.c_str(), directory_, name.c_str()) != 0) return errno;
  named();
  return 0;
}

int TemporaryFile::takeFree(const std::string& name) {
  if (::renameat2(directory_, name_.c_str(), directory_, name.c_str(), RENAME_NOREPLACE) == 0) {
    named();
    return 0;
  }
  // File systems without the exclusive rename still make a second link only where no name
  // stands.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file now has two names. named() is not called, so the destructor still unlinks the
  // temporary one and the final name keeps the content.
  if (::linkat(directory_, name_.c_str(), directory_, name.c_str(), 0) != 0) return errno;
  return 0;
}
