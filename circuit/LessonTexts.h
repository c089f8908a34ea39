#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circuit/family/Circuit.h"

// The texts of the lesson that every circuit shares, and those that follow from a circuit's
// parts: the words for the levers and the lamp, the captions, the truth table, the worksheet
// and the browser page's words for a screen reader. Each in the current language. A circuit's
// own sentences are in its file in circuit/family/.
namespace lesson {

// Where a lever rests, in the truth table: a changeover switch's up or down, an on/off switch's
// closed or open, an intermediate switch's straight or crossed.
std::string LeverWord(PartKind kind, int position);
std::string LeverWord(const Circuit& circuit, Lever lever, int position);
// The lamp, the same pair of words everywhere: lit or not lit.
std::string LampWord(bool lit);
// Where a lever rests, for a screen reader: a changeover switch's "Hebel an 1 (oben)", by the
// contact it rests on, with nothing that says on, where neither place is on.
std::string LeverPhrase(PartKind kind, int position);
// "S1 (links) an 2 (unten), S2 (rechts) an 1 (oben)"
std::string PositionsSentence(const Circuit& circuit, const Positions& positions);
// The short form for a verdict: "S1 oben und S2 unten", "S1 oben, S2 gerade und S3 unten".
std::string SettingPhrase(const Circuit& circuit, const Positions& positions);
// Whether the lamp is lit, as a sentence.
std::string LampSentence(bool lit);

// A switch's name, as the clear view labels it, with its place where there is more than one:
// "S1 (links)", "S2 (unterer Zweig)"; and its column's heading in the truth table, "S1".
std::string SwitchName(const Circuit& circuit, Lever lever);
std::string Heading(const Circuit& circuit, Lever lever);
// The page's note when the program has ended, and its button that starts it again.
std::string EndedNote();
std::string RestartButton();
// The credit line under the picture.
std::string Credit();

// A measured number as the language writes it: at most three decimals, no trailing zeros, the
// language's decimal sign; and with its unit. A terminal joined to neither plate is open.
std::string Number(double value);
std::string Volts(double value);
std::string Amps(double value);
std::string Open();
// What the voltage tester shows between its probes: "4,5 V", or "keine Verbindung" where a probe
// touches an open part.
std::string TesterShows(const std::optional<double>& volts);

std::string LampHeading();

// The worksheet: the pupils' page, then the answers. Pictures are numbered from 1 in the order
// of the truth table's rows.
std::string NameLine();
std::vector<std::string> Task(const Circuit& circuit);
// Names no lever position, so that the pupils read the levers.
std::string PictureQuestion(int number);
std::string TraceTask();
std::string TableTitle();
// The truth table read out, a row after the other: where the levers rest and the lamp's state,
// or, in a table for the pupils to fill in, that the lamp is theirs to fill in.
std::string TableSentences(const Circuit& circuit, bool lampFilledIn);
std::string AnswersTitle(const Circuit& circuit);
// Under it, which order the pictures stand in, so that the sheet can be made again.
std::string PictureOrderLine(int order);
// The answer's caption: the positions, then the lamp.
std::string AnswerCaption(const Circuit& circuit, int number, const Positions& positions);
// Which pictures show the lamp lit, and how their current's way is drawn.
std::string TraceAnswer(const std::vector<int>& lit, bool grey);
std::string ModelAnswerHeading();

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
std::string Score(int right, int played);
// The instruction line under the picture during each task.
std::string PredictInstruction();
std::string MakeItLightInstruction();

}  // namespace lesson
