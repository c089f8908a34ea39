#include "platform/system/posix/UserDirsPosix.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/system/posix/DescriptorPosix.h"

namespace {

constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view kBlanks = " \t";

// The value between double quotes as the shell reads it: a backslash makes the character after
// it plain where the shell would give it a meaning; nullopt where the quotes do not close or
// something other than blanks or a comment follows.
struct Quoted {
  std::string text;
  // Whether the value starts with an unescaped "$HOME" or "${HOME}" ending there or at a slash,
  // and where the rest begins in the text.
  bool inHome = false;
};

std::optional<Quoted> unquoted(std::string_view value) {
  if (value.empty() || value.front() != '"') return std::nullopt;
  value.remove_prefix(1);
  Quoted quoted;
  for (const std::string_view home : {"$HOME", "${HOME}"})
    if (value.starts_with(home) &&
        (value.size() == home.size() || value[home.size()] == '/' || value[home.size()] == '"')) {
      quoted.inHome = true;
      value.remove_prefix(home.size());
      break;
    }
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '"') {
      const std::string_view after = value.substr(i + 1);
      const size_t text = after.find_first_not_of(kBlanks);
      if (text != std::string_view::npos && after[text] != '#') return std::nullopt;
      return quoted;
    }
    // Another expansion or a command's output is more than this reader follows.
    if (c == '$' || c == '`') return std::nullopt;
    if (c == '\\' && i + 1 < value.size() && std::string_view("\"\\$`").find(value[i + 1]) != std::string_view::npos)
      ++i;
    quoted.text += value[i];
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DocumentsFolderIn(std::string_view userDirs, const std::string& home) {
  std::optional<std::string> folder;
  while (!userDirs.empty()) {
    const size_t end = userDirs.find('\n');
    std::string_view line = userDirs.substr(0, end);
    userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos || !line.substr(start).starts_with(kKey)) continue;
    const std::optional<Quoted> value = unquoted(line.substr(start + kKey.size()));
    if (!value) continue;
    if (value->inHome)
      folder = home + value->text;
    else if (value->text.starts_with('/'))
      folder = value->text;
  }
  return folder;
}

std::string ReadUserDirs(const std::string& path) {
  // Far more than the few lines of xdg-user-dirs.
  constexpr size_t kMostBytes = 64 * 1024;
  // Opened without waiting, so that a named pipe there cannot hold the program up.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  std::string text(kMostBytes, '\0');
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::read(file.get(), text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  text.resize(done);
  return text;
}
