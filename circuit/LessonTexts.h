#pragma once

#include <string>
#include <string_view>

// Every text of the lesson about the circuit that the program shows or prints: the words for
// the levers and the lamp, the captions, the truth table and the worksheet. One place, so that
// a translation finds them all.
namespace lesson {

// Where a lever rests (1 up, 0 down), and the lamp.
std::string LeverWord(int position);
std::string LampWord(bool lit);
// "Links unten, rechts oben"
std::string Positions(int left, int right);
// Whether the lamp is lit, as a sentence.
std::string LampSentence(bool lit);
// The positions and whether the lamp is lit, as one sentence.
std::string PositionCaption(int left, int right);

// The browser page's words for a screen reader: what the picture shows, and the switches.
inline constexpr std::string_view kPictureDescription =
    "Schaltbild einer Wechselschaltung: eine Lampe und eine Spannungsquelle, dazu zwei Wechselschalter, "
    "die über zwei Leitungen verbunden sind.";
inline constexpr std::string_view kLeftSwitchName = "Linker Schalter";
inline constexpr std::string_view kRightSwitchName = "Rechter Schalter";

// The truth table's column headings.
inline constexpr std::string_view kLeftHeading = "Links";
inline constexpr std::string_view kRightHeading = "Rechts";
inline constexpr std::string_view kLampHeading = "Lampe";

// The worksheet: the pupils' page, then the answers.
inline constexpr std::string_view kWorksheetTitle = "Die Wechselschaltung";
inline constexpr std::string_view kNameLine = "Name: ______________________   Klasse: ________   Datum: ____________";
inline constexpr std::string_view kTask[] = {
    "Eine Lampe wird von zwei Stellen aus geschaltet, wie im Treppenhaus.",
    "Sieh dir in jedem Bild die Hebel an und entscheide: Leuchtet die Lampe?",
    "Male die Lampe gelb aus, wenn sie leuchtet. Fülle dann die Tabelle aus.",
};
inline constexpr std::string_view kLampQuestion = "Leuchtet die Lampe?";
inline constexpr std::string_view kTableTitle = "Wahrheitstabelle";
inline constexpr std::string_view kStaircaseQuestion =
    "Warum braucht man im Treppenhaus diese Schaltung und nicht einen einfachen Schalter?";
inline constexpr std::string_view kAnswerLine =
    "_______________________________________________________________________________________";
inline constexpr std::string_view kAnswersTitle = "Die Wechselschaltung: Lösungen";
inline constexpr std::string_view kAnswersIntro[] = {
    "Die Lampe leuchtet, wenn beide Hebel an derselben Leitung liegen: beide oben oder beide unten.",
    "So schaltet jeder Schalter die Lampe um, gleich wie der andere steht.",
};

}  // namespace lesson
