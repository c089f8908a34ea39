#include "circuit/LessonTexts.h"

#include "circuit/SwitchPositions.h"
#include "translation/Translation.h"

namespace lesson {

std::string LeverWord(int position) { return position == 1 ? tr("oben") : tr("unten"); }

std::string LampWord(bool lit) { return lit ? tr("an") : tr("aus"); }

std::string Positions(int left, int right) { return trf("Links %1, rechts %2", {LeverWord(left), LeverWord(right)}); }

std::string LampSentence(bool lit) { return lit ? tr("Die Lampe leuchtet.") : tr("Die Lampe ist aus."); }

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

std::string PictureQuestion(int number) { return trf("Bild %1: Leuchtet die Lampe?", {std::to_string(number)}); }

std::string TraceTask() {
  return tr("Wähle ein Bild, in dem die Lampe leuchtet. Zeichne den Weg des Stroms farbig nach.");
}

std::string TableTitle() { return tr("Wahrheitstabelle"); }

std::string StaircaseQuestion() {
  return tr("Warum braucht man im Treppenhaus diese Schaltung und nicht einen einfachen Schalter?");
}

std::string AnswersTitle() { return tr("Die Wechselschaltung: Lösungen"); }

std::vector<std::string> AnswersIntro() {
  return {tr("Die Lampe leuchtet, wenn beide Hebel an derselben Leitung liegen: beide oben oder beide unten."),
          tr("So schaltet jeder Schalter die Lampe um, gleich wie der andere steht.")};
}

std::string AnswerCaption(int number, int left, int right) {
  return trf("Bild %1: %2", {std::to_string(number), Positions(left, right)});
}

std::string TraceAnswer(int first, int second, bool grey) {
  const std::string a = std::to_string(first), b = std::to_string(second);
  return grey ? trf("In Bild %1 und Bild %2 leuchtet die Lampe. Der Weg des Stroms ist dick und dunkel gezeichnet.",
                    {a, b})
              : trf("In Bild %1 und Bild %2 leuchtet die Lampe. Der Weg des Stroms ist rot gezeichnet.", {a, b});
}

std::string ModelAnswerHeading() { return tr("Musterantwort zur Frage nach dem Treppenhaus:"); }

std::string ModelAnswer() {
  return tr(
      "Im Treppenhaus will man das Licht unten und oben ein- und ausschalten. Ein einfacher Schalter kann das nur "
      "an einer Stelle. In der Wechselschaltung legt jeder Schalter den Strom auf die andere Leitung um: So schaltet "
      "man die Lampe an jedem Ende der Treppe ein oder aus, gleich wie der andere Schalter steht.");
}

std::string PredictionQuestion() { return tr("Leuchtet die Lampe?"); }
std::string MakeItLightTask() { return tr("Bring die Lampe zum Leuchten"); }
std::string SaysLit() { return tr("Leuchtet"); }
std::string SaysDark() { return tr("Leuchtet nicht"); }
std::string CheckButton() { return tr("Prüfen"); }
std::string NextButton() { return tr("Weiter"); }
std::string OtherTaskButton() { return tr("Andere Aufgabe"); }
std::string Verdict(bool right) { return right ? tr("Richtig!") : tr("Leider falsch."); }

std::string Reason(bool lit) {
  return lit ? tr("Beide Hebel liegen am selben Draht – der Stromkreis ist geschlossen.")
             : tr("Die Hebel liegen an verschiedenen Drähten – der Stromkreis ist offen.");
}

std::string Score(int right, int played) {
  return trf("%1 von %2 richtig", {std::to_string(right), std::to_string(played)});
}

std::string PredictInstruction() { return tr("Erst überlegen, dann antworten: Leuchtet die Lampe?"); }
std::string MakeItLightInstruction() { return tr("Stell die Hebel so, dass die Lampe leuchtet, dann prüfe."); }

}  // namespace lesson
