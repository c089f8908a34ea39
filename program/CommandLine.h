#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "circuit/family/Circuit.h"

// A command line that the program cannot follow; the message says why, in one German line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  enum class Action {
    OpenWindow,
    ExportPicture,
    WriteWorksheet,
    ShowReadings,
    CheckBoard,
    SaveBoard,
    ListFaults,
    ShowHelp,
    ShowVersion
  };

  Action action = Action::OpenWindow;
  // What --export, --worksheet or --aufgabe-speichern writes, or what --pruefen reads.
  std::string file;
  // The circuit of the window, --export and --worksheet (--schaltung).
  const Circuit* circuit = &TwoWayCircuit();
  // The levers for --export and --messwerte, where the circuit starts them unless --positions
  // says.
  Positions positions = TwoWayCircuit().start;
  std::optional<double> scale;
  bool grey = false;
  // The worksheet's order of pictures (--reihenfolge), else one chosen at random.
  std::optional<int> order;
  // The window opens with the truth table shown.
  bool truthTable = false;
  // The window opens predicting (--vorhersage).
  bool prediction = false;
  // The picture in the clear view (--deutlich), in the window and in the files.
  bool clearView = false;
  // The picture in the voltage view (--spannung), in the window and in the files.
  bool voltage = false;
  // The wiring board to open, or to write with --aufgabe-speichern (--verdrahten): a circuit's
  // name for its task unwired, else a board's file.
  std::optional<std::string> wiring;
  // The fault finding (--fehlersuche): the fault of the circuit's table by its name, or empty for
  // one chosen at random; for the window, --messwerte and --worksheet.
  std::optional<std::string> fault;
};

// The arguments after the program's name, GNU style: "--option value" or "--option=value".
// Throws UsageError.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

// What --help prints.
std::string UsageText();
// The option that opens the window predicting: --vorhersage, or its name in the current language.
std::string PredictionOption();
// The option of the clear view: --deutlich, or its name in the current language.
std::string ClearViewOption();
// The option of the voltage view: --spannung, or its name in the current language.
std::string VoltageOption();
// The option that chooses the circuit: --schaltung, or its name in the current language.
std::string CircuitOption();
// The option that prints the readings: --messwerte, or its name in the current language.
std::string ReadingsOption();
// The options of the wiring board: --pruefen checks a board's file, --aufgabe-speichern writes the
// circuit as a finished board; or their names in the current language.
std::string CheckOption();
std::string SaveTaskOption();
std::string WiringOption();
// The options of the fault finding: --fehlersuche hides a fault, --fehlersuche-liste lists them;
// or their names in the current language.
std::string FaultFindingOption();
std::string FaultListOption();
// The option of the worksheet's order of pictures: --reihenfolge, or its name in the current
// language.
std::string OrderOption();
