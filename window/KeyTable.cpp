/*
 * Keeps the window's keys as a table and finds the row that a key press belongs to. KeyRows builds
 * the table with its texts, and KeyRowFor searches it from the top for a chord that fits the press
 * in the current mode. What a command does is left to the caller, so a new key needs a row here
 * and its command handled there.
 */
#include "window/KeyTable.h"

#include "translation/Translation.h"

namespace {

KeyChord letter(char c) { return {Key::Letter, c}; }
// c stays 0 for keys such as Plus or F11, whose letter KeyRowFor does not compare.
KeyChord ctrl(Key key, char c = 0) { return {key, c, true}; }

}  // namespace

// Builds the rows anew at each call, so the texts come from tr as it translates at that moment. A
// chord may stand in several rows if their modes differ: K checks the levers, the wiring or the
// guess. A chord in an Always row must not come again further down, as the upper row would be
// found first in every mode.
std::vector<KeyRow> KeyRows() {
  using enum KeyCommand;
  const KeyMode always = KeyMode::Always, predicting = KeyMode::Predicting, wiring = KeyMode::Wiring,
                faults = KeyMode::FaultFinding;
  // The fields stand in KeyRow's order: chords, command, mode, the keys' names, what they do. The
  // row for 1 to 5 has one command for five chords, so the digit has to be taken from the press.
  // The last row has no chord: it is there for the list and is never found.
  return {
      {{{Key::Tab}, {Key::Tab, 0, false, true}},
       BuiltIn,
       always,
       tr("Tab, Umschalt+Tab"),
       tr("Fokus weiter: Ende, die Schalter von links nach rechts, die Antworten, die Anschlüsse des "
          "Spannungsprüfers")},
      {{{Key::Space}, {Key::Enter}},
       BuiltIn,
       always,
       tr("Leertaste, Eingabe"),
       tr("klicken, was den Fokus hat: den Schalter umlegen, die Prüfspitze setzen; auf Ende beenden")},
      {{{Key::Left}, letter('l')}, FlipLeft, always, tr("L, Pfeil links"), tr("den linken Schalter umlegen")},
      {{{Key::Right}, letter('r')}, FlipRight, always, tr("R, Pfeil rechts"), tr("den rechten Schalter umlegen")},
      {{letter('m')}, FlipMiddle, always, "M", tr("den mittleren Schalter (Kreuzschalter) umlegen")},
      {{{Key::Digit, '1'}, {Key::Digit, '2'}, {Key::Digit, '3'}, {Key::Digit, '4'}, {Key::Digit, '5'}},
       ChooseCircuit,
       always,
       tr("1 bis 5"),
       tr("Schaltung wählen: Aus-, Wechsel-, Kreuzschaltung, Reihe, parallel")},
      {{letter('t')}, TruthTable, always, "T", tr("die Wahrheitstabelle zeigen oder verbergen")},
      {{letter('d')}, ClearView, always, "D", tr("die deutliche Ansicht an und aus")},
      {{letter('u')}, Voltage, always, "U", tr("die Spannung an und aus")},
      {{letter('s')}, Tester, always, "S", tr("den Spannungsprüfer an und aus, mit der Spannung")},
      {{letter('p')}, Prediction, always, "P", tr("die Vorhersage an und aus")},
      {{letter('j'), letter('y')}, SaysLit, predicting, "J, Y", tr("in der Vorhersage: „Leuchtet“")},
      {{letter('n')}, SaysDark, predicting, "N", tr("in der Vorhersage: „Leuchtet nicht“")},
      {{letter('k')}, Check, predicting, "K", tr("in der Vorhersage: die Stellung prüfen")},
      {{letter('w')}, NextRound, predicting, "W", tr("in der Vorhersage: weiter")},
      {{letter('a')}, OtherTask, predicting, "A", tr("in der Vorhersage: die andere Aufgabe")},
      {{{Key::Escape}}, LeavePrediction, predicting, "Esc", tr("die Vorhersage beenden")},
      {{letter('v')}, Wiring, always, "V", tr("Verdrahten an und aus: die Teile ohne Leitungen, die man selbst zieht")},
      {{letter('k')}, CheckWiring, wiring, "K", tr("beim Verdrahten: die Leitungen prüfen")},
      {{ctrl(Key::Letter, 'z')},
       UndoWiring,
       wiring,
       tr("Strg+Z"),
       tr("beim Verdrahten: die letzte Änderung zurücknehmen")},
      {{ctrl(Key::Letter, 'y')}, RedoWiring, wiring, tr("Strg+Y"), tr("beim Verdrahten: sie wiederholen")},
      {{{Key::Delete}, {Key::Backspace}},
       RemoveWire,
       wiring,
       tr("Entf, Rücktaste"),
       tr("beim Verdrahten: die angeklickte Leitung entfernen")},
      {{letter('e')}, SwitchFuseOn, wiring, "E", tr("beim Verdrahten: die Sicherung F1 wieder einschalten")},
      {{letter('f')}, FaultFinding, always, "F", tr("Fehlersuche an und aus: ein versteckter Fehler, den man findet")},
      {{letter('x')}, MarkGuess, faults, "X", tr("bei der Fehlersuche: markieren, was fehlerhaft ist")},
      {{letter('k')}, CheckGuess, faults, "K", tr("bei der Fehlersuche: die Vermutung prüfen")},
      {{letter('g')}, ContinuityTester, faults, "G", tr("bei der Fehlersuche: den Durchgangsprüfer an und aus")},
      {{letter('e')},
       SwitchOff,
       faults,
       "E",
       tr("bei der Fehlersuche: freischalten (F1 heraus) und wieder einschalten")},
      {{letter('n')}, NewFault, faults, "N", tr("bei der Fehlersuche: eine neue Fehlersuche")},
      {{{Key::F11}}, BuiltIn, always, "F11", tr("Vorführen: bildschirmfüllend; F11 oder Esc zurück")},
      {{ctrl(Key::Plus), ctrl(Key::Minus)}, BuiltIn, always, tr("Strg+Plus, Strg+Minus"), tr("größer, kleiner")},
      {{ctrl(Key::Zero)}, BuiltIn, always, tr("Strg+0"), tr("zurück zur Anfangsgröße")},
      {{ctrl(Key::Letter, 's')}, SavePicture, always, tr("Strg+S"), tr("das Bild als PNG speichern")},
      {{ctrl(Key::Letter, 'p')}, MakeWorksheet, always, tr("Strg+P"), tr("das Arbeitsblatt als PDF machen")},
      {{}, BuiltIn, always, "Alt+F4", tr("beenden")},
  };
}

// Returns a pointer into rows, so rows must outlive its use; a table made only for the call would
// be gone after it. BuiltIn rows are found as well, and the caller has to tell them from the
// commands it carries out itself.
const KeyRow* KeyRowFor(const std::vector<KeyRow>& rows, const TKeyPress& press, KeyMode now) {
  for (const KeyRow& row : rows) {
    // Always rows count in each mode, the others only in their own: N finds SaysDark while
    // predicting, NewFault in the fault finding, and no row otherwise.
    if (row.mode != KeyMode::Always && row.mode != now) continue;
    for (const KeyChord& chord : row.chords) {
      // Letters and digits share one Key value each, so only the character tells them apart; for
      // other keys it is ignored.
      const bool sameLetter = (press.key != Key::Letter && press.key != Key::Digit) || chord.letter == press.letter;
      // Shift tells only Tab from Shift+Tab; a letter is the same key with Caps Lock or Shift.
      const bool sameShift = press.key != Key::Tab || chord.shift == press.shift;
      // Ctrl has to agree both ways: S alone finds Tester, Ctrl+S finds SavePicture, and Z without
      // Ctrl finds nothing.
      if (chord.key == press.key && sameLetter && chord.ctrl == press.ctrl && sameShift) return &row;
    }
  }
  return nullptr;
}
