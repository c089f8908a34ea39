#include "program/RunProgram.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/system/Console.h"
#include "platform/system/PreferredLanguages.h"
#include "platform/system/QuitSignals.h"
#include "program/BoardFiles.h"
#include "program/ChooseLanguage.h"
#include "program/ChosenFault.h"
#include "program/CommandLine.h"
#include "program/ExportPicture.h"
#include "program/FailureMessages.h"
#include "program/OpenWindow.h"
#include "program/Readings.h"
#include "program/WindowFiles.h"
#include "program/Worksheet.h"
#include "translation/Translation.h"

namespace {

// A bad command line and a file that was not written alike, as the manual says.
constexpr int kFailed = 2;
// A board checked and found wrong.
constexpr int kWrongWiring = 1;

constexpr const char* kName = "wechselschalter";

// A failure, in one line on stderr; in a box where the user has no console to read it in.
void complain(const std::string& message) {
  if (ConsoleReachesUser())
    std::fprintf(stderr, "%s: %s\n", kName, message.c_str());
  else
    ShowTextBox(kName, message, true);
}

// Text for the user on stdout, or in a box where there is no console. Output that did not
// arrive is a failure, as the GNU tools treat it: a full disk or a closed pipe must not look
// like success.
int print(const std::string& text) {
  if (!ConsoleReachesUser()) {
    ShowTextBox(kName, text, false);
    return 0;
  }
  errno = 0;
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  const int error = errno;
  if (std::fclose(stdout) == 0 && written) return 0;
  complain(LostOutputMessage(written ? errno : error));
  return kFailed;
}

// The verdict on stdout: 0 for a right wiring, 1 for a wrong one; 2 for a file that is not a
// board, with the line that says why.
int checkBoard(const std::string& path) {
  CheckedBoard checked;
  try {
    checked = CheckBoardFile(path);
  } catch (const BoardFileUnread& unread) {
    complain(unread.what());
    return kFailed;
  }
  const int printed = print(checked.words + "\n");
  return printed != 0 ? printed : checked.right ? 0 : kWrongWiring;
}

// Every fault of the circuit's table, a name a line.
std::string faultNames(const Circuit& circuit) {
  std::string names;
  for (const Fault& fault : FaultsOf(circuit)) names += fault.name + "\n";
  return names;
}

int follow(const CommandLine& line) {
  using Action = CommandLine::Action;
  switch (line.action) {
    case Action::ShowHelp: return print(UsageText());
    case Action::ShowVersion: return print("wechselschalter " WECHSELSCHALTER_VERSION "\n");
    case Action::ShowReadings:
      return print(ReadingsText(*line.circuit, line.positions,
                                line.fault ? FaultNamed(*line.circuit, *line.fault) : std::nullopt));
    case Action::ListFaults: return print(faultNames(*line.circuit));
    case Action::CheckBoard: return checkBoard(line.file);
    case Action::SaveBoard:
      FailOnQuitSignals();
      SaveBoard(line);
      return 0;
    case Action::ExportPicture:
      FailOnQuitSignals();
      ExportPicture(line);
      return 0;
    case Action::WriteWorksheet:
      FailOnQuitSignals();
      WriteWorksheet(line);
      return 0;
    case Action::OpenWindow:
      return OpenWindow(
          {.scale = line.scale,
           .board = line.wiring ? std::optional<Board>(StartingBoard(*line.wiring)) : std::nullopt,
           .fault = line.fault ? std::optional<Fault>(ChosenFault(*line.circuit, *line.fault)) : std::nullopt,
           .truthTable = line.truthTable,
           .prediction = line.prediction,
           .circuit = line.circuit,
           .clearView = line.clearView,
           .voltage = line.voltage,
           .connect = ConnectWindowFiles});
  }
  return 0;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments) {
  SetLanguage(ChooseLanguage(LanguageAskedFor(arguments), PreferredLanguages()));
  try {
    return follow(ParseCommandLine(arguments));
  } catch (const UsageError& error) {
    complain(trf("%1 (mehr mit --help)", {error.what()}));
  } catch (const BoardFileUnread& unread) {
    complain(unread.what());
  } catch (const std::exception& error) {
    complain(FailureMessage(error));
  }
  return kFailed;
}
