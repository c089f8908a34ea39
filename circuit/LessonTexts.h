#pragma once

#include <string>
#include <vector>

// Every text of the lesson about the circuit that the program shows or prints: the words for
// the levers and the lamp, the captions, the truth table, the worksheet and the browser page's
// words for a screen reader. One place, each in the current language.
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

// What the picture shows, in a sentence; the switches' names.
std::string PictureDescription();
std::string SwitchName(bool left);
// The page's note when the program has ended, and its button that starts it again.
std::string EndedNote();
std::string RestartButton();

// The truth table's column headings.
std::string LeftHeading();
std::string RightHeading();
std::string LampHeading();

// The worksheet: the pupils' page, then the answers.
std::string WorksheetTitle();
std::string NameLine();
std::vector<std::string> Task();
std::string LampQuestion();
std::string TableTitle();
std::string StaircaseQuestion();
std::string AnswerLine();
std::string AnswersTitle();
std::vector<std::string> AnswersIntro();

}  // namespace lesson
