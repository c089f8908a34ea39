#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "circuit/SwitchPositions.h"

// A command line that the program cannot follow; the message says why, in one German line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  enum class Action { OpenWindow, ExportPicture, WriteWorksheet, ShowHelp, ShowVersion };

  Action action = Action::OpenWindow;
  // What --export or --worksheet writes.
  std::string file;
  // The levers for --export: 1 on the upper contact, 0 on the lower.
  int left = kStartStellung_l;
  int right = kStartStellung_r;
  std::optional<double> scale;
  bool grey = false;
  // The window opens with the truth table shown.
  bool truthTable = false;
  // The window opens predicting (--vorhersage).
  bool prediction = false;
};

// The arguments after the program's name, GNU style: "--option value" or "--option=value".
// Throws UsageError.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

// What --help prints.
std::string UsageText();
// The option that opens the window predicting: --vorhersage, or its name in the current language.
std::string PredictionOption();
