#pragma once

#include <string>
#include <vector>

#include "platform/base/Input.h"

// Every key of the window, once: what it does and when. The window acts on it, --help and the
// README list it, in this order.
enum class KeyCommand {
  // Done by the form and its controls themselves (the focus, a click of the focused control,
  // presenting, zooming, closing); listed for the help.
  BuiltIn,
  FlipLeft,
  FlipRight,
  FlipMiddle,
  // The circuit of the digit's place in the family, 1 the first.
  ChooseCircuit,
  TruthTable,
  ClearView,
  Voltage,
  Tester,
  Prediction,
  SaysLit,
  SaysDark,
  Check,
  NextRound,
  OtherTask,
  LeavePrediction,
  Wiring,
  CheckWiring,
  UndoWiring,
  RedoWiring,
  RemoveWire,
  SwitchFuseOn,
  FaultFinding,
  MarkGuess,
  CheckGuess,
  ContinuityTester,
  SwitchOff,
  NewFault,
  SavePicture,
  MakeWorksheet,
};

// When a key acts: always, or only while the pupils predict, or wire.
enum class KeyMode { Always, Predicting, Wiring, FaultFinding };

struct KeyChord {
  Key key;
  // Lower case for Key::Letter, the digit for Key::Digit.
  char letter = 0;
  bool ctrl = false;
  bool shift = false;
};

struct KeyRow {
  std::vector<KeyChord> chords;
  KeyCommand command;
  KeyMode mode;
  // As the help names the keys and says what they do, in the current language.
  std::string keys;
  std::string does;
};

std::vector<KeyRow> KeyRows();
// The row that a key going down belongs to, where it acts now, in the mode the window is in
// (Always for neither); none for a key of no row.
const KeyRow* KeyRowFor(const std::vector<KeyRow>& rows, const TKeyPress& press, KeyMode now);
