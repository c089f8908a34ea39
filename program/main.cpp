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
  TApplication application(std::move(backend));
  Application->Scale = scale;
  Application->Icon = MainIcon(scale.scale);
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}

int follow(const CommandLine& line) {
  using Action = CommandLine::Action;
  switch (line.action) {
    case Action::ShowHelp: std::fputs(UsageText().c_str(), stdout); return 0;
    case Action::ShowVersion: std::puts("wechselschalter " WECHSELSCHALTER_VERSION); return 0;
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
