/*
 * Parses the command line and carries out the one action it names, from printing help to running
 * the window. Exceptions that reach main are printed to stderr and give exit code 2. A missing
 * display is caught earlier, in openWindow, and gives 1.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/NativeBackend.h"
#include "window/CommandLine.h"
#include "window/Export.h"
#include "window/Form1.h"
#include "window/MainIcon.h"

namespace {

constexpr int kUsageFailure = 2;

int openWindow(const CommandLine& line) {
  std::unique_ptr<Backend> backend;
  try {
    backend = OpenNativeBackend();
  } catch (const DisplayUnavailable& error) {
    std::fprintf(stderr, "wechselschalter: %s\n", error.what());
    return 1;
  }
  // A scale from the command line wins over the desktop's. The backend has to be asked here, since
  // the next line moves it away and leaves the pointer empty.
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
  // Reached only if action holds none of the listed values.
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return follow(ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const UsageError& error) {
    std::fprintf(stderr, "wechselschalter: %s (mehr mit --help)\n", error.what());
  } catch (const std::exception& error) {
    // A file that cannot be written, or a picture that could not be made.
    std::fprintf(stderr, "wechselschalter: %s\n", error.what());
  }
  return kUsageFailure;
}
