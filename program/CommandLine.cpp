/*
 * Turns the program's arguments into a CommandLine, or throws a UsageError worded for the user,
 * and builds the help text. ParseCommandLine takes one option after another from Arguments and
 * stores most values at once; the positions and the order of pictures wait as text until the
 * circuit is settled, and the rules between options are checked after the loop. An option with
 * translated names is accepted under each of them, while the German name serves as the key inside
 * the parser for those that take a required value. The help asks the same functions for these
 * names.
 */
#include "program/CommandLine.h"

#include <algorithm>
#include <set>

#include "circuit/faults/Faults.h"
#include "platform/backend/DeviceScale.h"
#include "platform/formats/PictureFormat.h"
#include "platform/text/ShownText.h"
#include "platform/text/Utf8.h"
#include "platform/text/WordWrap.h"
#include "program/ChooseLanguage.h"
#include "program/WorksheetOrder.h"
#include "translation/Translation.h"
#include "window/KeyTable.h"

namespace {

// An argument in the message's quotation marks, cut and escaped to fit one line.
std::string quoted(const std::string& text) { return trf("„%1“", {ShownArgument(text)}); }
// A long path keeps its end here, so the messages about a wrong file extension still show the
// extension.
std::string quotedPath(const std::string& path) { return trf("„%1“", {ShownPath(path)}); }

// One option as typed. No value means that no "=" followed the name; "--export=" gives an empty
// value instead, which readFile turns down.
struct Option {
  std::string name;
  std::optional<std::string> value;
};

// "--name=value" carries its value; "--name value" takes the next argument when the option
// needs one.
class Arguments {
 public:
  // Keeps a view of the arguments and copies none, so the strings must outlive this object.
  explicit Arguments(std::span<const std::string> arguments) : arguments_(arguments) {}

  bool done() const { return next_ == arguments_.size(); }

  // Takes the next argument as an option; the caller makes sure with done() that there is one. The
  // program has no positional arguments, so a word without "--" in front is an error, and so is a
  // bare "--".
  Option take() {
    const std::string& argument = arguments_[next_++];
    if (argument.rfind("--", 0) != 0 || argument.size() == 2)
      throw UsageError(trf("unerwartetes Argument %1", {quoted(argument)}));
    // Only the first '=' splits: "--export=a=b.png" gives the name "--export" and the value
    // "a=b.png".
    const auto equals = argument.find('=');
    if (equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
  }

  // A value that may be left out: given with "=", or the next argument where it is no option.
  std::optional<std::string> optionalValueOf(const Option& option) {
    if (option.value) return option.value;
    // An argument that begins with "--" is left for the next take(): "--fehlersuche --grey" gives
    // no fault name and then the option --grey.
    if (done() || arguments_[next_].rfind("--", 0) == 0) return std::nullopt;
    return arguments_[next_++];
  }

  // For options that must have a value. The next argument is taken whatever it looks like, so
  // "--export --grey" makes "--grey" the file name and not an option.
  std::string valueOf(const Option& option) {
    if (option.value) return *option.value;
    if (done()) throw UsageError(trf("der Option %1 fehlt ihr Wert", {quoted(option.name)}));
    return arguments_[next_++];
  }

 private:
  std::span<const std::string> arguments_;
  // The first argument not yet taken. It only grows: take() moves it past the option, the two
  // value methods past a value that stands on its own.
  size_t next_ = 0;
};

// OpenWindow counts as no action chosen yet, so any action may replace it. The same action again
// passes, as in "--messwerte --messwerte", while a different one throws whichever of the two came
// first.
void setAction(CommandLine& line, CommandLine::Action action, const std::string& option) {
  if (line.action != CommandLine::Action::OpenWindow && line.action != action)
    throw UsageError(trf("%1 passt nicht zu einer anderen Option davor", {quoted(option)}));
  line.action = action;
}

// One digit per lever, left to right; read once the circuit is known, wherever --schaltung
// stands.
void readPositions(CommandLine& line, const std::string& value) {
  // The levers are needed for the messages only; whether the digits fit is decided by positionsOf.
  const std::vector<Lever> levers = line.circuit->levers();
  const std::optional<Positions> read = line.circuit->positionsOf(value);
  const bool valid = read.has_value();
  // The wording follows the number of levers: two get an example, one gets the singular with the
  // circuit's name, and any other number is written out as a count.
  if (!valid && levers.size() == 2)
    throw UsageError(trf("--positions erwartet zwei Ziffern 0 oder 1, etwa 01, nicht %1", {quoted(value)}));
  if (!valid && levers.size() == 1)
    throw UsageError(
        trf("--positions erwartet für die %1 eine Ziffer 0 oder 1, nicht %2", {line.circuit->name(), quoted(value)}));
  if (!valid)
    throw UsageError(trf("--positions erwartet für die %1 %2 Ziffern 0 oder 1, nicht %3",
                         {line.circuit->name(), std::to_string(levers.size()), quoted(value)}));
  // Replaces the start positions that came with the circuit.
  line.positions = *read;
}

// The circuit's German keyword, or its name in the current language.
const Circuit* readCircuit(const std::string& value) {
  if (const Circuit* circuit = CircuitCalled(value)) return circuit;
  std::string names;
  const auto& family = CircuitFamily();
  // Stops before the last circuit, which the message adds after "oder": keywords a, b and c give
  // "a, b oder c". The family must have at least one member, since back() is called on it below.
  for (size_t i = 0; i + 1 < family.size(); ++i) names += (i > 0 ? ", " : "") + family[i]->localKeyword();
  throw UsageError(
      trf("%1 erwartet %2 oder %3, nicht %4", {CircuitOption(), names, family.back()->localKeyword(), quoted(value)}));
}

// A scale's bounds as the user types them.
std::string shownScale(double scale) {
  // std::to_string writes six decimals: 1.5 comes as "1.500000" and is cut to "1.5", while 4 comes
  // as "4.000000", is cut to "4." and then loses the point. The zeros before the point stay,
  // because the cut stops at the point, so 10 does not become 1.
  std::string text = std::to_string(scale);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The language itself is chosen before the command line is read, so that its errors speak it.
// The languages as --lang names them, each with its own name: "de (Deutsch), en (English)".
std::string languageList() {
  // Built from Languages(), so the error message of --lang and the help list the same languages
  // without a second table.
  std::string list;
  for (const Language language : Languages())
    list += (list.empty() ? "" : ", ") + std::string(LanguageCode(language)) + " (" + OwnName(language) + ")";
  return list;
}

// Only turns down a value that LanguageNamed does not know; nothing is stored in the CommandLine.
void checkLanguage(const std::string& value) {
  if (!LanguageNamed(value))
    throw UsageError(trf("--lang erwartet eine dieser Sprachen: %1; nicht %2", {languageList(), quoted(value)}));
}

// Digits with a decimal point or none, as "2", "1.5" or "0.75": nothing a locale or an exponent
// could make another number of.
double readScale(const std::string& value) {
  // The form is settled before any arithmetic: at most 12 characters, digits and at most one
  // point, which may be neither first nor last, so ".5" and "2." fail. Without a point, find gives
  // npos, npos + 1 wraps to 0, and the second search goes through the whole value and again finds
  // none.
  const auto point = value.find('.');
  const bool digits = !value.empty() && value.size() <= 12 &&
                      value.find_first_not_of("0123456789.") == std::string::npos && point != 0 &&
                      point != value.size() - 1 && value.find('.', point + 1) == std::string::npos;
  // unit is 0 until the point is met and then holds the weight of the next decimal. For "1.25"
  // scale becomes 1, the point sets unit to 0.1, the 2 adds 0.2, unit drops to 0.01 and the 5 adds
  // 0.05.
  double scale = 0, unit = 0;
  // A value of the wrong form is replaced by an empty string, so no stray character enters the
  // sum.
  for (const char c : digits ? value : std::string()) {
    if (c == '.') {
      unit = 0.1;
    } else if (unit == 0) {
      scale = scale * 10 + (c - '0');
    } else {
      scale += (c - '0') * unit;
      unit /= 10;
    }
  }
  // Wrong form and wrong size share one message; the two bounds themselves are allowed.
  if (!digits || scale < ScaleRequest::Smallest || scale > ScaleRequest::Largest)
    throw UsageError(trf("--scale erwartet eine Zahl von %1 bis %2, etwa 1.5, nicht %3",
                         {shownScale(ScaleRequest::Smallest), shownScale(ScaleRequest::Largest), quoted(value)}));
  return scale;
}

// Opens no file: it hands the value back once it is known not to be empty.
std::string readFile(const std::string& option, const std::string& value) {
  if (value.empty()) throw UsageError(trf("der Option %1 fehlt der Dateiname", {quoted(option)}));
  return value;
}

// One of the circuit's orders of pictures, by its number: digits only, from 1 to their count.
void readOrder(CommandLine& line, const std::string& value) {
  // The action must be final here, since --worksheet may stand after the order; that is why the
  // call comes after the loop.
  if (line.action != CommandLine::Action::WriteWorksheet)
    throw UsageError(trf("%1 gilt nur zusammen mit --worksheet", {OrderOption()}));
  // The number of orders depends on how many positions the circuit has, so the upper bound differs
  // between circuits.
  const int orders = OrderCount(line.circuit->allPositions().size());
  // Six digits at most keep std::stoi from overflowing. A malformed value becomes 0, which lies
  // below the first order and so ends in the same message as a number out of range.
  const bool digits = !value.empty() && value.size() <= 6 && value.find_first_not_of("0123456789") == std::string::npos;
  const int number = digits ? std::stoi(value) : 0;
  if (number < 1 || number > orders)
    throw UsageError(trf("%1 erwartet für die %2 eine Zahl von 1 bis %3, nicht %4",
                         {OrderOption(), line.circuit->name(), std::to_string(orders), quoted(value)}));
  line.order = number;
}

// Options that belong to one action only are checked once all are read.
void checkCombination(const CommandLine& line, bool positionsGiven, bool circuitGiven) {
  using Action = CommandLine::Action;
  // The first broken rule throws, so the sequence of the checks decides which message a line with
  // several conflicts gets. The two flags are passed in because line cannot tell: its positions
  // change with --schaltung too, and its circuit is used further on even when --schaltung was not
  // typed.
  if (positionsGiven && line.action != Action::ExportPicture && line.action != Action::ShowReadings)
    throw UsageError(trf("--positions gilt nur zusammen mit --export oder %1", {ReadingsOption()}));
  if (line.grey && line.action != Action::WriteWorksheet && line.action != Action::ExportPicture)
    throw UsageError(tr("--grey gilt nur zusammen mit --export oder --worksheet"));
  if (line.scale && line.action == Action::WriteWorksheet) throw UsageError(tr("--scale gilt nicht für --worksheet"));
  // Names only what the other checks let through with this action: --grey has failed above, and
  // --verdrahten, --truth-table and --vorhersage fail below.
  if ((line.scale || line.clearView || line.voltage) && line.action == Action::ShowReadings)
    throw UsageError(trf("%1 nimmt nur %2 und --positions", {ReadingsOption(), CircuitOption()}));
  // A board's file names its task; the finished board is the circuit's.
  if (line.action == Action::CheckBoard && (line.scale || line.clearView || line.voltage || line.grey || circuitGiven))
    throw UsageError(trf("%1 nimmt keine weitere Option: die Datei nennt ihre Aufgabe", {CheckOption()}));
  // --schaltung is allowed, since it picks the circuit that SaveBoard writes solved; together with
  // --verdrahten it fails further down.
  if (line.action == Action::SaveBoard && (line.scale || line.clearView || line.voltage || line.grey))
    throw UsageError(trf("%1 nimmt nur %2 oder %3", {SaveTaskOption(), CircuitOption(), WiringOption()}));
  // The board names its task; it opens in the window, or is written as it is.
  if (line.wiring && line.action != Action::OpenWindow && line.action != Action::SaveBoard &&
      line.action != Action::WriteWorksheet)
    throw UsageError(trf("%1 gilt nur für das Fenster, %2 und --worksheet", {WiringOption(), SaveTaskOption()}));
  if (line.wiring && circuitGiven)
    throw UsageError(trf("%1 nennt die Schaltung selbst, %2 steht nicht dabei", {WiringOption(), CircuitOption()}));
  if (line.wiring && (line.prediction || line.truthTable || line.clearView || line.voltage))
    throw UsageError(trf("%1 öffnet das Fenster ohne Wahrheitstabelle, Vorhersage und Ansichten", {WiringOption()}));
  // The fault finding in the window, in the readings and on the worksheet; the views and the
  // other modes would show the fault, or end the search.
  if (line.fault && line.action != Action::OpenWindow && line.action != Action::ShowReadings &&
      line.action != Action::WriteWorksheet)
    throw UsageError(trf("%1 gilt nur für das Fenster, %2 und --worksheet", {FaultFindingOption(), ReadingsOption()}));
  // A set fault means that the option was given, even when its name is empty.
  if (line.fault && (line.wiring || line.prediction || line.truthTable || line.clearView || line.voltage))
    throw UsageError(trf("%1 öffnet das Fenster ohne Wahrheitstabelle, Vorhersage, Ansichten und Verdrahten",
                         {FaultFindingOption()}));
  // An empty name asks for a random fault, so the readings could differ from one run to the next.
  if (line.fault && line.fault->empty() && line.action == Action::ShowReadings)
    throw UsageError(trf("%1 mit %2 braucht den Namen des Fehlers", {ReadingsOption(), FaultFindingOption()}));
  // --schaltung is missing from the condition because it chooses whose faults are listed.
  // --verdrahten and --fehlersuche have already failed, as this action is not among those they
  // accept.
  if (line.action == Action::ListFaults &&
      (positionsGiven || line.scale || line.grey || line.clearView || line.voltage))
    throw UsageError(trf("%1 nimmt nur %2", {FaultListOption(), CircuitOption()}));
  if (line.truthTable && line.action != Action::OpenWindow)
    throw UsageError(tr("--truth-table gilt nur für das Fenster"));
  if (line.prediction && line.action != Action::OpenWindow)
    throw UsageError(trf("%1 gilt nur für das Fenster", {PredictionOption()}));
  if (line.action == Action::ExportPicture && !PictureFormatFor(line.file))
    throw UsageError(trf("%1: die Dateiendung muss .png, .svg oder .pdf sein", {quotedPath(line.file)}));
  // An extension that PictureFormatFor does not know fails here as well, because an empty optional
  // is unequal to every format.
  if (line.action == Action::WriteWorksheet && PictureFormatFor(line.file) != PictureFormat::Pdf)
    throw UsageError(trf("%1: das Arbeitsblatt ist ein PDF, die Dateiendung muss .pdf sein", {quotedPath(line.file)}));
}

}  // namespace

// The option's German name, or its name in the language of the catalogue.
std::string PredictionOption() { return tr("--vorhersage"); }

// This and the other option names are plain functions without parameters because isOption passes
// the function itself to InEveryLanguage; a finished string would hold one language only. The
// German literal is repeated in valueOption and in the comparisons of ParseCommandLine, so a
// renamed option has to change in all of these places.
std::string CircuitOption() { return tr("--schaltung"); }

std::string ClearViewOption() { return tr("--deutlich"); }

std::string VoltageOption() { return tr("--spannung"); }

std::string ReadingsOption() { return tr("--messwerte"); }

std::string CheckOption() { return tr("--pruefen"); }

std::string SaveTaskOption() { return tr("--aufgabe-speichern"); }

std::string WiringOption() { return tr("--verdrahten"); }

std::string OrderOption() { return tr("--reihenfolge"); }

std::string FaultFindingOption() { return tr("--fehlersuche"); }

std::string FaultListOption() { return tr("--fehlersuche-liste"); }

namespace {

// An option that the catalogue names in each language: every name means it, whichever language
// the program speaks, so that a command line works wherever it is typed.
bool isOption(const std::string& name, std::string (*option)()) {
  // Names are compared whole, so "--fehlersuche" does not match "--fehlersuche-liste".
  const std::vector<std::string> names = InEveryLanguage(option);
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The German name of an option that takes a value, or empty for one that takes none.
std::string valueOption(const std::string& name) {
  // The result is the key for the rest of the parser. An option typed once in German and once in
  // another language gives the same key twice and is caught as a repetition, and the branches for
  // translated options compare with the key instead of the typed name.
  for (const char* plain : {"--export", "--worksheet", "--positions", "--scale", "--lang"})
    if (name == plain) return plain;
  if (isOption(name, OrderOption)) return "--reihenfolge";
  if (isOption(name, CheckOption)) return "--pruefen";
  if (isOption(name, SaveTaskOption)) return "--aufgabe-speichern";
  if (isOption(name, WiringOption)) return "--verdrahten";
  return isOption(name, CircuitOption) ? "--schaltung" : "";
}

}  // namespace

// Reads every option in one pass and then settles what depends on several of them: help or
// version, the combinations, the fault's name, the positions and the order. Each failure throws
// UsageError, so a returned CommandLine has passed the checks that apply to its action.
CommandLine ParseCommandLine(std::span<const std::string> arguments) {
  using Action = CommandLine::Action;
  CommandLine line;
  // Kept as text because the circuit may come later: in "--positions 110 --schaltung kreuz" the
  // digits have to be read against the levers of kreuz, not those of the circuit held so far.
  std::optional<std::string> positionsGiven, orderGiven;
  // --help or --version, whichever comes first, wins over every other option, once all of them
  // have been read: a bad option is an error wherever it stands.
  std::optional<Action> information;
  // A value given twice would leave one of them unheeded without a word.
  std::set<std::string> valuesGiven;
  Arguments args(arguments);
  while (!args.done()) {
    const Option option = args.take();
    const auto& name = option.name;
    const std::string takesValue = valueOption(name);
    if (takesValue.empty() && option.value) throw UsageError(trf("die Option %1 nimmt keinen Wert", {quoted(name)}));
    // insert reports false in second when the key was there already, so the second --scale throws
    // before its value is read.
    if (!takesValue.empty() && !valuesGiven.insert(takesValue).second)
      throw UsageError(trf("die Option %1 darf nur einmal stehen", {quoted(name)}));
    if (name == "--help" || name == "--version") {
      if (!information) information = name == "--help" ? Action::ShowHelp : Action::ShowVersion;
    } else if (name == "--export") {
      // The action is set before the value is read, so a clash with an earlier action is reported
      // ahead of a missing file name.
      setAction(line, Action::ExportPicture, name);
      line.file = readFile(name, args.valueOf(option));
    } else if (name == "--worksheet") {
      setAction(line, Action::WriteWorksheet, name);
      line.file = readFile(name, args.valueOf(option));
    } else if (name == "--positions") {
      positionsGiven = args.valueOf(option);
    } else if (name == "--scale") {
      line.scale = readScale(args.valueOf(option));
    } else if (name == "--grey") {
      line.grey = true;
    } else if (name == "--truth-table") {
      line.truthTable = true;
    } else if (isOption(name, PredictionOption)) {
      line.prediction = true;
    } else if (isOption(name, ClearViewOption)) {
      line.clearView = true;
    } else if (isOption(name, VoltageOption)) {
      line.voltage = true;
    } else if (isOption(name, ReadingsOption)) {
      setAction(line, Action::ShowReadings, name);
    } else if (isOption(name, FaultListOption)) {
      setAction(line, Action::ListFaults, name);
    } else if (isOption(name, FaultFindingOption)) {
      // valuesGiven does not hold this option, so the fault itself shows that it stood here
      // before.
      if (line.fault) throw UsageError(trf("die Option %1 darf nur einmal stehen", {quoted(name)}));
      // The empty string records the option without a name, for which ChosenFault draws a fault at
      // random; an unset fault means no fault finding at all.
      line.fault = args.optionalValueOf(option).value_or("");
    } else if (takesValue == "--pruefen") {
      setAction(line, Action::CheckBoard, name);
      line.file = readFile(name, args.valueOf(option));
    } else if (takesValue == "--verdrahten") {
      // The value may be a circuit's name as well as a path. StartingBoard tells them apart; here
      // it only must not be empty.
      line.wiring = readFile(name, args.valueOf(option));
    } else if (takesValue == "--aufgabe-speichern") {
      setAction(line, Action::SaveBoard, name);
      line.file = readFile(name, args.valueOf(option));
    } else if (takesValue == "--schaltung") {
      line.circuit = readCircuit(args.valueOf(option));
      // The start positions change together with the circuit, so that they fit its levers.
      // Positions the user typed are read after the loop and replace these, wherever they stand.
      line.positions = line.circuit->start;
    } else if (takesValue == "--reihenfolge") {
      orderGiven = args.valueOf(option);
    } else if (name == "--lang") {
      checkLanguage(args.valueOf(option));
    } else {
      throw UsageError(trf("unbekannte Option %1", {quoted(name)}));
    }
  }
  // A fresh CommandLine carries the action alone, so nothing else that was read gets through. The
  // checks below are skipped: "--help --truth-table --export a.png" shows the help although the
  // last two do not go together, whereas "--help --export a.png --worksheet b.pdf" has already
  // failed in setAction.
  if (information) {
    CommandLine shown;
    shown.action = *information;
    return shown;
  }
  // valuesGiven holds the German keys, so this finds the circuit option under each of its names.
  checkCombination(line, positionsGiven.has_value(), valuesGiven.contains("--schaltung"));
  // Looked up after the loop because the circuit may follow the fault on the line. ChosenFault
  // dereferences the result of FaultNamed without asking and relies on this check.
  if (line.fault && !line.fault->empty() && !FaultNamed(*line.circuit, *line.fault))
    throw UsageError(trf("einen Fehler %1 gibt es in der %2 nicht; %3 nennt sie",
                         {quoted(*line.fault), line.circuit->name(), FaultListOption()}));
  // Comes after checkCombination, so --positions beside an action that has no use for it is
  // reported as such, even when its digits are wrong too.
  if (positionsGiven) readPositions(line, *positionsGiven);
  if (orderGiven) readOrder(line, *orderGiven);
  return line;
}

namespace {

// A name in the help's left column and what it means beside it, wrapped into lines of 80.
std::string helpLines(const std::string& name, const std::string& meaning) {
  constexpr int kNameWidth = 25, kLineWidth = 80;
  // Counts code points, not bytes: "ü" is two bytes in UTF-8 but takes one column, and size()
  // would put the column out of line and break lines too early.
  const auto width = [](const std::string& text) { return static_cast<int>(DecodeUtf8(text).size()); };
  std::string first = "  " + name;
  // Fills up to column 25: "--deutlich" with its two leading spaces is 12 wide and gets 13 more.
  // "--aufgabe-speichern DATEI" is already 27 wide, and the minimum of 1 keeps the count from
  // going negative and the name apart from its meaning.
  first += std::string(std::max(1, kNameWidth - width(first)), ' ');
  std::string lines;
  // The meaning has 80 - 25 = 55 columns. WrapWords gives at least one line, so the name is
  // printed even if the meaning is empty.
  for (const std::string& line : WrapWords(meaning, kLineWidth - kNameWidth, width)) {
    // lines is empty only in the first round, which puts the name in front; later lines get 25
    // spaces instead.
    lines += (lines.empty() ? first : std::string(kNameWidth, ' ')) + line + "\n";
  }
  return lines;
}

// The key table as the help lists it: the keys in a column, what they do beside them.
std::string keyLines() {
  std::string lines;
  // Goes through helpLines like the options, so both lists share the same columns.
  for (const KeyRow& row : KeyRows()) lines += helpLines(row.keys, row.does);
  return lines;
}

}  // namespace

// Joins two kinds of blocks in the order they are printed: fixed ones, whose line breaks and
// indentation are part of the translated string, and those from helpLines, wrapped when the help
// is built. A longer text in a fixed block has to be broken by hand, in each language.
std::string UsageText() {
  // In the fixed blocks the spaces after %1 are counted for the German name: two spaces,
  // "--schaltung" and " NAME" take 18 columns, and 7 more reach column 25. A translation with a
  // longer or shorter name needs its own padding.
  return tr("Aufruf: wechselschalter [OPTION]...\n"
            "Zeigt die Wechselschaltung: eine Lampe, von zwei Stellen aus geschaltet.\n"
            "Ohne Optionen öffnet sich das Fenster.\n") +
         "\n" +
         trf("  --export DATEI         das Bild ohne Fenster in DATEI schreiben; das Format folgt\n"
             "                         der Endung: .png, .svg oder .pdf\n"
             "  --positions LR         die Schalterstellungen für --export: L (links) und R (rechts)\n"
             "                         je 0 für unten oder 1 für oben; ohne Angabe 01; eine Ziffer\n"
             "                         je Schalter von links nach rechts, 1 für ein oder gekreuzt\n"
             "  --scale N              Vergrößerung %1 bis %2, auch mit Dezimalpunkt (1.5), für\n"
             "                         das Fenster und für --export; ohne Angabe wie GDK_SCALE\n"
             "                         oder Xft.dpi des Desktops\n",
             {shownScale(ScaleRequest::Smallest), shownScale(ScaleRequest::Largest)}) +
         trf("  %1 NAME       die Schaltung: aus (ein Schalter), wechsel (zwei Wechselschalter,\n"
             "                         ohne Angabe), kreuz (drei Stellen), reihe oder parallel (zwei\n"
             "                         Schalter, die im Treppenhaus versagen); für das Fenster,\n"
             "                         --export und --worksheet\n",
             {CircuitOption()}) +
         trf("  %1             die deutliche Ansicht (Taste D): der Weg des Stroms dick und mit\n"
             "                         Pfeilen, die Teile benannt, eine Legende; für das Fenster,\n"
             "                         --export und --worksheet\n",
             {ClearViewOption()}) +
         trf("  %1             die Spannung (Taste U): jede Leitung nach ihrer Spannung gegen\n"
             "                         Minus, an Plus, an Minus oder offen; für das Fenster, --export\n"
             "                         und --worksheet\n",
             {VoltageOption()}) +
         trf("  %1           das Fenster in der Vorhersage öffnen (Taste P): erst sagen, ob die\n"
             "                         Lampe leuchtet, dann sehen\n",
             {PredictionOption()}) +
         trf("  %1            die Messwerte der Schaltung ohne Fenster ausgeben: je Anschluss die\n"
             "                         Spannung gegen Minus oder offen, je Leitung der Strom; mit\n"
             "                         %2 und --positions\n",
             {ReadingsOption(), CircuitOption()}) +
         helpLines(CheckOption() + " " + tr("DATEI"),
                   tr("die Verdrahtung einer Aufgabe ohne Fenster prüfen: sagt, ob sie stimmt (Rückgabe 0) "
                      "oder woran sie scheitert (1); 2 für eine Datei, die keine Aufgabe ist")) +
         helpLines(SaveTaskOption() + " " + tr("DATEI"),
                   trf("die fertige Schaltung (%1) als Aufgabe schreiben, eine Leitung je Zeile", {CircuitOption()})) +
         helpLines(WiringOption() + " " + tr("AUFGABE"),
                   trf("das Fenster zum Verdrahten öffnen (Taste V): die Teile einer Schaltung (ihr Name wie "
                       "bei %1) ohne Leitungen, oder eine Aufgabe aus einer Datei; mit %2 die Aufgabe schreiben, "
                       "mit --worksheet ein Arbeitsblatt zum Verdrahten",
                       {CircuitOption(), SaveTaskOption()})) +
         helpLines(FaultFindingOption() + " " + tr("[FEHLER]"),
                   trf("das Fenster zur Fehlersuche öffnen (Taste F): ein Fehler aus der Liste der Schaltung (%1), "
                       "ohne Namen ein zufälliger; mit %2 die Messwerte der fehlerhaften Schaltung, mit --worksheet "
                       "ein Arbeitsblatt mit Messprotokoll",
                       {CircuitOption(), ReadingsOption()})) +
         helpLines(FaultListOption(), trf("die Fehler der Schaltung (%1) ausgeben, einen Namen je Zeile: "
                                          "unterbrochen-…, lose-…, vertauscht-…, kontakt-…, gluehfaden-…",
                                          {CircuitOption()})) +
         tr("  --truth-table          das Fenster mit der Wahrheitstabelle neben dem Bild öffnen\n"
            "  --worksheet DATEI.pdf  ein Arbeitsblatt schreiben: eine A4-Seite zum Ausfüllen mit\n"
            "                         allen Stellungen, eine zweite mit den Lösungen\n"
            "  --grey                 das Bild oder das Arbeitsblatt in Grautönen für\n"
            "                         Schwarzweißdrucker, auf weißem Grund\n") +
         helpLines(OrderOption() + " N", tr("die Reihenfolge der Bilder auf dem Arbeitsblatt, eine Zahl von 1 an; "
                                            "ohne Angabe eine zufällige, die die Lösungsseite nennt")) +
         helpLines(tr("--lang SPRACHE"),
                   trf("%1; ohne Angabe die Sprache des Systems, sonst Deutsch", {languageList()})) +
         tr("  --help                 diese Hilfe zeigen und beenden\n"
            "  --version              Name und Version zeigen und beenden\n") +
         "\n" +
         tr("Eine falsche Option ist ein Fehler, wo sie auch steht; sonst gehen --help und\n"
            "--version allen anderen Optionen vor.\n") +
         "\n" + tr("Tasten im Fenster:\n") + keyLines() + "\n" +
         tr("Beispiele:\n"
            "  wechselschalter --export bild.png --positions 11 --scale 2\n"
            "  wechselschalter --worksheet blatt.pdf --grey\n"
            "  wechselschalter --schaltung kreuz --export kreuz.png --positions 110\n");
}
