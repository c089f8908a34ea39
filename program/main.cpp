#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "program/CommandLine.h"
#include "program/ExportPicture.h"
#include "program/FailureMessages.h"
#include "program/OpenWindow.h"
#include "program/Worksheet.h"

namespace {

// A bad command line and a file that was not written alike, as the manual says.
constexpr int kFailed = 2;

// Text for the user on stdout. Output that did not arrive is a failure, as the GNU tools treat
// it: a full disk or a closed pipe must not look like success.
int print(const std::string& text) {
  errno = 0;
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  const int error = errno;
  if (std::fclose(stdout) == 0 && written) return 0;
  std::fprintf(stderr, "wechselschalter: %s\n", LostOutputMessage(written ? errno : error).c_str());
  return kFailed;
}

int follow(const CommandLine& line) {
  using Action = CommandLine::Action;
  switch (line.action) {
    case Action::ShowHelp: return print(UsageText());
    case Action::ShowVersion: return print("wechselschalter " WECHSELSCHALTER_VERSION "\n");
    case Action::ExportPicture: ExportPicture(line); return 0;
    case Action::WriteWorksheet: WriteWorksheet(line); return 0;
    case Action::OpenWindow: return OpenWindow({.scale = line.scale, .truthTable = line.truthTable});
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return follow(ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const UsageError& error) {
    std::fprintf(stderr, "wechselschalter: %s (mehr mit --help)\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wechselschalter: %s\n", FailureMessage(error).c_str());
  }
  return kFailed;
}
