#include "circuit/LessonTexts.h"

#include "circuit/SwitchPositions.h"
#include "translation/Translation.h"

namespace lesson {

std::string LeverWord(int position) { return position == 1 ? tr("oben") : tr("unten"); }

std::string LampWord(bool lit) { return lit ? tr("an") : tr("aus"); }

std::string Positions(int left, int right) { return trf("Links %1, rechts %2", {LeverWord(left), LeverWord(right)}); }

std::string LampSentence(bool lit) { return lit ? tr("Die Lampe leuchtet.") : tr("Die Lampe ist aus."); }

std::string PositionCaption(int left, int right) {
  return Positions(left, right) + ": " + LampSentence(LampLitWith(left, right));
}

std::string PictureDescription() {
  return tr(
      "Schaltbild einer Wechselschaltung: eine Lampe und eine Spannungsquelle, dazu zwei Wechselschalter, "
      "die über zwei Leitungen verbunden sind.");
}

std::string SwitchName(bool left) { return left ? tr("Linker Schalter") : tr("Rechter Schalter"); }

std::string EndedNote() { return tr("Das Programm ist beendet."); }
std::string RestartButton() { return tr("Neu starten"); }

std::string LeftHeading() { return tr("Links"); }
std::string RightHeading() { return tr("Rechts"); }
std::string LampHeading() { return tr("Lampe"); }

std::string WorksheetTitle() { return tr("Die Wechselschaltung"); }

std::string NameLine() { return tr("Name: ______________________   Klasse: ________   Datum: ____________"); }

std::vector<std::string> Task() {
  return {tr("Eine Lampe wird von zwei Stellen aus geschaltet, wie im Treppenhaus."),
          tr("Sieh dir in jedem Bild die Hebel an und entscheide: Leuchtet die Lampe?"),
          tr("Male die Lampe gelb aus, wenn sie leuchtet. Fülle dann die Tabelle aus.")};
}

std::string LampQuestion() { return tr("Leuchtet die Lampe?"); }

std::string TableTitle() { return tr("Wahrheitstabelle"); }

std::string StaircaseQuestion() {
  return tr("Warum braucht man im Treppenhaus diese Schaltung und nicht einen einfachen Schalter?");
}

// Lines to write on: no words, the same in every language.
std::string AnswerLine() {
  return "_______________________________________________________________________________________";
}

std::string AnswersTitle() { return tr("Die Wechselschaltung: Lösungen"); }

std::vector<std::string> AnswersIntro() {
  return {tr("Die Lampe leuchtet, wenn beide Hebel an derselben Leitung liegen: beide oben oder beide unten."),
          tr("So schaltet jeder Schalter die Lampe um, gleich wie der andere steht.")};
}

}  // namespace lesson
