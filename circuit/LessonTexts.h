#pragma once

#include <string>

// Every text of the lesson about the circuit that the program shows or prints: the words for
// the levers and the lamp, the captions, the truth table and the worksheet. One place, so that
// a translation finds them all.
namespace lesson {

// Where a lever rests (1 up, 0 down), and the lamp.
std::string LeverWord(int position);
std::string LampWord(bool lit);
// "Links unten, rechts oben"
std::string Positions(int left, int right);
// The positions and whether the lamp is lit, as one sentence.
std::string PositionCaption(int left, int right);

// The truth table's column headings.
inline const std::string kLeftHeading = "Links";
inline const std::string kRightHeading = "Rechts";
inline const std::string kLampHeading = "Lampe";

// The worksheet: the pupils' page, then the answers.
inline const std::string kWorksheetTitle = "Die Wechselschaltung";
inline const std::string kNameLine = "Name: ______________________   Klasse: ________   Datum: ____________";
inline const std::string kTask[] = {
    "Eine Lampe wird von zwei Stellen aus geschaltet, wie im Treppenhaus.",
    "Sieh dir in jedem Bild die Hebel an und entscheide: Leuchtet die Lampe?",
    "Male die Lampe gelb aus, wenn sie leuchtet. Fülle dann die Tabelle aus.",
};
inline const std::string kLampQuestion = "Leuchtet die Lampe?";
inline const std::string kTableTitle = "Wahrheitstabelle";
inline const std::string kStaircaseQuestion =
    "Warum braucht man im Treppenhaus diese Schaltung und nicht einen einfachen Schalter?";
inline const std::string kAnswerLine =
    "_______________________________________________________________________________________";
inline const std::string kAnswersTitle = "Die Wechselschaltung: Lösungen";
inline const std::string kAnswersIntro[] = {
    "Die Lampe leuchtet, wenn beide Hebel an derselben Leitung liegen: beide oben oder beide unten.",
    "So schaltet jeder Schalter die Lampe um, gleich wie der andere steht.",
};

}  // namespace lesson
