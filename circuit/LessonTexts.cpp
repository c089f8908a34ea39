/*
 * Builds the lesson's wording from a circuit's parts and the places of its levers, looking each
 * text up through tr or trf when it is called, so nothing is kept between calls. The small pieces
 * feed the larger ones: a lever's kind and position give a word, the words with the switch names
 * give a sentence, and the sentences give captions and the table read aloud. Switch numbers and
 * row order come from the circuit's levers() and allPositions(), so texts built from the same
 * circuit agree with each other. Whether the lamp is lit is computed here only for the filled-in
 * table; elsewhere the caller passes it in.
 */
#include "circuit/LessonTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "circuit/netlist/CurrentFlow.h"
#include "translation/Translation.h"

namespace lesson {

namespace {

bool onlyOneSwitch(const Circuit& circuit) { return circuit.levers().size() == 1; }

// A lever without a switch in this circuit counts as a changeover switch, so the callers still get
// a word.
PartKind kindOf(const Circuit& circuit, Lever lever) {
  const Part* part = circuit.switchOn(lever);
  return part != nullptr ? part->kind : PartKind::ChangeoverSwitch;
}

// For whole numbers such as picture numbers and scores; measured values go through Number, which
// rounds and sets the decimal sign.
std::string number(int n) { return std::to_string(n); }

}  // namespace

// Any position other than 1 reads as 0, and any kind not named here gets the changeover switch's
// words.
std::string LeverWord(PartKind kind, int position) {
  switch (kind) {
    case PartKind::OnOffSwitch: return position == 1 ? tr("geschlossen") : tr("offen");
    case PartKind::IntermediateSwitch: return position == 1 ? tr("gekreuzt") : tr("gerade");
    default: return position == 1 ? tr("oben") : tr("unten");
  }
}

std::string LeverWord(const Circuit& circuit, Lever lever, int position) {
  return LeverWord(kindOf(circuit, lever), position);
}

std::string LeverPhrase(PartKind kind, int position) {
  if (kind == PartKind::OnOffSwitch || kind == PartKind::IntermediateSwitch) return LeverWord(kind, position);
  return position == 1 ? tr("Hebel an 1 (oben)") : tr("Hebel an 2 (unten)");
}

std::string LampWord(bool lit) { return lit ? tr("leuchtet") : tr("leuchtet nicht"); }

namespace {

// Where a lever rests in a sentence: a changeover switch by the contact its lever rests on, as
// the clear view numbers them, and where that is in the picture.
std::string leverInSentence(PartKind kind, int position) {
  if (kind == PartKind::OnOffSwitch || kind == PartKind::IntermediateSwitch) return LeverWord(kind, position);
  return position == 1 ? tr("an 1 (oben)") : tr("an 2 (unten)");
}

}  // namespace

// Needs a circuit with at least one lever, since the phrase starts from the first part.
std::string SettingPhrase(const Circuit& circuit, const Positions& positions) {
  std::vector<std::string> parts;
  for (const Lever lever : circuit.levers())
    parts.push_back(Heading(circuit, lever) + " " + LeverWord(circuit, lever, At(positions, lever)));
  std::string phrase = parts.front();
  // Joins only the parts between the first and the last; the last is added below with "und". With
  // three levers the loop runs once and gives "S1 oben, S2 gerade", with two it does not run.
  // Writing i + 1 < size avoids subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < parts.size(); ++i) phrase = trf("%1, %2", {phrase, parts[i]});
  return parts.size() > 1 ? trf("%1 und %2", {phrase, parts.back()}) : phrase;
}

std::string PositionsSentence(const Circuit& circuit, const Positions& p) {
  std::string sentence;
  for (const Lever lever : circuit.levers())
    sentence += (sentence.empty() ? "" : ", ") + SwitchName(circuit, lever) + " " +
                leverInSentence(kindOf(circuit, lever), At(p, lever));
  return sentence;
}

std::string LampSentence(bool lit) { return lit ? tr("Die Lampe leuchtet.") : tr("Die Lampe leuchtet nicht."); }

namespace {

// Where the switch stands, for its name: in its branch where the switches stand one above the
// other, else from left to right.
std::string placeOf(const Circuit& circuit, Lever lever) {
  // The lever must have a switch in this circuit, as its part is read without a check.
  const std::vector<Lever> levers = circuit.levers();
  const Part& part = *circuit.switchOn(lever);
  // One switch at another height is enough to name all of them by branch instead of by side.
  const bool stacked = std::any_of(levers.begin(), levers.end(),
                                   [&](Lever other) { return circuit.switchOn(other)->at.Y != part.at.Y; });
  if (stacked) {
    // Y grows downwards, so the upper branch is the one with no switch at a smaller Y. Switches at
    // the same top height all count as upper, and everything below them as lower.
    const bool upper = std::all_of(levers.begin(), levers.end(),
                                   [&](Lever other) { return circuit.switchOn(other)->at.Y >= part.at.Y; });
    return upper ? tr("oberer Zweig") : tr("unterer Zweig");
  }
  switch (lever) {
    case Lever::Left: return tr("links");
    case Lever::Middle: return tr("Mitte");
    case Lever::Right: break;
  }
  return tr("rechts");
}

}  // namespace

std::string SwitchName(const Circuit& circuit, Lever lever) {
  const std::string name = Heading(circuit, lever);
  // A lone switch needs no place to tell it apart.
  return onlyOneSwitch(circuit) ? name : name + " (" + placeOf(circuit, lever) + ")";
}

std::string Heading(const Circuit& circuit, Lever lever) {
  const std::vector<Lever> levers = circuit.levers();
  std::string heading(1, 'S');
  // The number is the lever's rank in levers(), not its enum value: where that list is Left,
  // Right, the right switch is S2 although Middle lies between them in the enum. A lever missing
  // from the list would get one more than the number of levers.
  heading += number(static_cast<int>(std::find(levers.begin(), levers.end(), lever) - levers.begin()) + 1);
  return heading;
}

std::string EndedNote() { return tr("Das Programm ist beendet."); }
std::string Credit() { return tr("Projektteam, 2026"); }

// Rounds once to whole thousandths and then works on integers, so a carry reaches the whole part:
// 1.9996 becomes 2000 and reads "2". For 4.05 it is 4050, which splits into "4" and "050", and
// dropping the trailing zero leaves "05".
std::string Number(double value) {
  const long thousandths = std::lround(std::abs(value) * 1000);
  std::string text = std::to_string(thousandths / 1000);
  // Adding 1000 keeps the leading zeros: 50 becomes "1050", and cutting the first digit leaves
  // "050".
  std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  // The catalogue writes one and a half as its language does; its second character is the
  // decimal sign.
  if (!decimals.empty()) text += tr("1,5").substr(1, 1) + decimals;
  // The sign is taken from the rounded value too, so -0.0004 reads "0" and not "-0".
  return (value < 0 && thousandths > 0 ? "-" : "") + text;
}

std::string Volts(double value) { return trf("%1 V", {Number(value)}); }

std::string Amps(double value) { return trf("%1 A", {Number(value)}); }

std::string Open() { return tr("offen"); }

// The sign is dropped, so swapping the probes does not change the reading. An empty value means no
// connection, which differs from a measured 0.
std::string TesterShows(const std::optional<double>& volts) {
  return volts ? Volts(std::abs(*volts)) : tr("keine Verbindung");
}

std::string RestartButton() { return tr("Neu starten"); }

std::string LampHeading() { return tr("Lampe"); }

std::string NameLine() { return tr("Name: ______________________   Klasse: ________   Datum: ____________"); }

// The circuit's own situation comes first, then the question, in the singular or plural to suit
// the number of levers, then what to do.
std::vector<std::string> Task(const Circuit& circuit) {
  const bool oneLever = circuit.levers().size() == 1;
  return {circuit.situation(),
          oneLever ? tr("Sieh dir in jedem Bild den Hebel an und entscheide: Leuchtet die Lampe?")
                   : tr("Sieh dir in jedem Bild die Hebel an und entscheide: Leuchtet die Lampe?"),
          tr("Male die Lampe gelb aus, wenn sie leuchtet. Fülle dann die Tabelle aus.")};
}

// The number is printed as given, so the caller must already count from 1.
std::string PictureQuestion(int n) { return trf("Bild %1: Leuchtet die Lampe?", {number(n)}); }

std::string TraceTask() {
  return tr("Wähle ein Bild, in dem die Lampe leuchtet. Zeichne den Weg des Stroms farbig nach.");
}

std::string TableTitle() { return tr("Wahrheitstabelle"); }

std::string TableSentences(const Circuit& circuit, bool lampFilledIn) {
  std::string sentences = TableTitle() + ".";
  for (const Positions& positions : circuit.allPositions()) {
    // Appended piece by piece: g++ 12 warns falsely of overlapping copies in "x" + string.
    sentences += ' ';
    sentences += PositionsSentence(circuit, positions);
    sentences += ": ";
    // The current is worked out for each row only when the answers are wanted; otherwise the row
    // says that the lamp is to be filled in.
    sentences += lampFilledIn ? LampWord(FindCurrent(circuit.netlist, positions).lampLit) : tr("Lampe zum Ausfüllen");
    sentences += '.';
  }
  return sentences;
}

std::string AnswersTitle(const Circuit& circuit) { return trf("%1: Lösungen", {circuit.title()}); }

std::string PictureOrderLine(int order) { return trf("Reihenfolge der Bilder: %1", {number(order)}); }

std::string AnswerCaption(const Circuit& circuit, int n, const Positions& positions) {
  return trf("Bild %1: %2", {number(n), PositionsSentence(circuit, positions)});
}

// Expects picture numbers, not indexes, and at least one of them, because the first is read
// without a check. They are listed in the order given.
std::string TraceAnswer(const std::vector<int>& lit, bool grey) {
  if (lit.size() == 2) {
    const std::string a = number(lit[0]), b = number(lit[1]);
    return grey ? trf("In Bild %1 und Bild %2 leuchtet die Lampe. Der Weg des Stroms ist dick und dunkel gezeichnet.",
                      {a, b})
                : trf("In Bild %1 und Bild %2 leuchtet die Lampe. Der Weg des Stroms ist rot gezeichnet.", {a, b});
  }
  const std::string how =
      grey ? tr("Der Weg des Stroms ist dick und dunkel gezeichnet.") : tr("Der Weg des Stroms ist rot gezeichnet.");
  // One picture takes the singular. Three or more are joined with commas up to the last: 1, 4 and
  // 6 give the list "1, 4", and the sentence adds "und 6".
  if (lit.size() == 1) return trf("In Bild %1 leuchtet die Lampe.", {number(lit[0])}) + " " + how;
  std::string list = number(lit[0]);
  for (size_t i = 1; i + 1 < lit.size(); ++i) list += ", " + number(lit[i]);
  return trf("In den Bildern %1 und %2 leuchtet die Lampe.", {list, number(lit.back())}) + " " + how;
}

std::string ModelAnswerHeading() { return tr("Musterantwort:"); }

std::string PredictionQuestion() { return tr("Leuchtet die Lampe?"); }
std::string MakeItLightTask() { return tr("Bring die Lampe zum Leuchten"); }
// The answer buttons have their own capitalised texts; LampWord's are lower case, to stand inside
// a sentence.
std::string SaysLit() { return tr("Leuchtet"); }
std::string SaysDark() { return tr("Leuchtet nicht"); }
std::string CheckButton() { return tr("Prüfen"); }
std::string NextButton() { return tr("Weiter"); }
std::string OtherTaskButton() { return tr("Andere Aufgabe"); }
std::string Verdict(bool right) { return right ? tr("Richtig!") : tr("Leider falsch."); }

std::string Score(int right, int played) { return trf("%1 von %2 richtig", {number(right), number(played)}); }

std::string PredictInstruction() { return tr("Erst überlegen, dann antworten: Leuchtet die Lampe?"); }
std::string MakeItLightInstruction() { return tr("Stell die Hebel so, dass die Lampe leuchtet, dann prüfe."); }

}  // namespace lesson
