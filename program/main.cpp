#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/NativeBackend.h"
#include "platform/controls/Application.h"
#include "program/CommandLine.h"
#include "program/ExportPicture.h"
#include "program/FailureMessages.h"
#include "program/Worksheet.h"
#include "window/Form1.h"
#include "window/MainIcon.h"

namespace {

// A bad command line and a file that was not written alike, as the manual says.
constexpr int kFailed = 2;
constexpr int kNoDisplay = 1;

int openWindow(const CommandLine& line) {
  std::unique_ptr<Backend> backend;
  try {
    backend = OpenNativeBackend(SayDisplayLost);
  } catch (const DisplayUnavailable& error) {
    std::fprintf(stderr, "wechselschalter: %s\n", FailureMessage(error).c_str());
    return kNoDisplay;
  }
  const ScaleRequest scale = line.scale ? ScaleRequest{*line.scale, true} : backend->desktopScale();
  // Where the window system owns the loop (the browser), Run returns at once and the
  // application lives on for the events to come; elsewhere it has ended when Run returns.
  static std::unique_ptr<TApplication> application;
  application = std::make_unique<TApplication>(std::move(backend));
  Application->Scale = scale;
  Application->Icon = MainIcon(scale.scale);
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
  if (!Application->Running()) application.reset();
  return 0;
}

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
    case Action::OpenWindow: return openWindow(line);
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
