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

// The worksheet: the pupils' page, then the answers. Pictures are numbered from 1 in the order
// of the truth table's rows.
std::string WorksheetTitle();
std::string NameLine();
std::vector<std::string> Task();
// Names no lever position, so that the pupils read the levers.
std::string PictureQuestion(int number);
std::string TraceTask();
std::string TableTitle();
std::string StaircaseQuestion();
std::string AnswersTitle();
std::vector<std::string> AnswersIntro();
// The answer's caption: the positions, then the lamp.
std::string AnswerCaption(int number, int left, int right);
// Which pictures show the lamp lit, and how their current's way is drawn.
std::string TraceAnswer(int first, int second, bool grey);
std::string ModelAnswerHeading();
std::string ModelAnswer();

// The prediction mode: the question and the task, the answers' buttons, the verdict and why,
// the score.
std::string PredictionQuestion();
std::string MakeItLightTask();
std::string SaysLit();
std::string SaysDark();
std::string CheckButton();
std::string NextButton();
std::string OtherTaskButton();
std::string Verdict(bool right);
// Why the lamp is lit or dark in these positions, as a plain sentence.
std::string Reason(bool lit);
std::string Score(int right, int played);
// The instruction line under the picture during each task.
std::string PredictInstruction();
std::string MakeItLightInstruction();

}  // namespace lesson
