/*
 * Builds one shell line from quoted words, runs it with std::system and reads both output streams
 * back from files in a scratch directory that lasts as long as the call.
 */
#include "export/CommandRun.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string quoted(const std::string& argument) {
  std::string q = "'";
  // A single quote can't stand inside single quotes, so each one closes the string, adds an
  // escaped quote and reopens it: a'b becomes 'a'\''b'.
  for (char c : argument) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

CommandRun RunCommand(const std::filesystem::path& directory, const std::string& program,
                      const std::vector<std::string>& arguments, const std::string& outputTo) {
  ScratchDirectory output;
  std::string command = "cd " + quoted(directory.string()) + " && " + quoted(program);
  for (const auto& a : arguments) command += " " + quoted(a);
  // A given redirection stays unquoted so that the shell acts on it; with no file "out" written,
  // contentOf returns an empty string.
  command += " " + (outputTo.empty() ? ">" + quoted((output / "out").string()) : outputTo);
  command += " 2>" + quoted((output / "err").string()) + " </dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentOf(output / "out"), contentOf(output / "err")};
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wechselschalter-test-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
}

ScratchDirectory::~ScratchDirectory() {
  // The error_code overload reports failures here instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDirectory::files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  // Directory iteration has no specified order.
  std::ranges::sort(names);
  return names;
}
