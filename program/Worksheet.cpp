// The worksheet: two A4 pages. The first for the pupils: every setting of the circuit's levers
// with the lamp left empty to colour in, each asking whether the lamp is lit, a task to trace the
// current, a truth table with the lamp's column blank, and a question with lines to write on.
// The second with the answers: the pictures as the window shows them on white paper, captioned,
// the table filled in and a model answer. The wiring board's and the fault finding's sheets are
// their own files'.
#include "program/Worksheet.h"

#include <string>
#include <vector>

#include "circuit/LessonTexts.h"
#include "platform/system/ReplaceFile.h"
#include "program/BoardFiles.h"
#include "program/ChosenFault.h"
#include "program/FaultWorksheet.h"
#include "program/WiringWorksheet.h"
#include "program/WorksheetOrder.h"
#include "program/WorksheetPage.h"

namespace {

using namespace worksheet;

// When the lamp lights; for a circuit that fails on a staircase, why.
std::vector<std::string> AnswersIntro(const Circuit& circuit) {
  std::vector<std::string> intro;
  for (const Circuit::Text line : circuit.rule) intro.push_back(line());
  if (circuit.failsOnStaircase) intro.push_back(circuit.staircase());
  return intro;
}

}  // namespace

std::string WorksheetBytes(const PictureOfWindow& picture, bool grey, int order) {
  WorksheetPage sheet(picture, grey, order);
  const Circuit& circuit = *picture.circuit;
  sheet.paragraph(circuit.title(), kTitleFont, kParagraphGap, "H1");
  sheet.paragraph(lesson::NameLine(), kTextFont, 2 * kParagraphGap);
  sheet.paragraphs(lesson::Task(circuit), kTextFont);
  sheet.pictures(false);
  sheet.paragraph(lesson::TraceTask(), kTextFont, kParagraphGap);
  sheet.truthTable(false);
  sheet.paragraph(circuit.question(), kHeadingFont, 0);
  sheet.writingLines();

  sheet.nextPage();
  sheet.atRightMargin(lesson::PictureOrderLine(order), kTextFont);
  sheet.paragraph(lesson::AnswersTitle(circuit), kTitleFont, kParagraphGap, "H1");
  sheet.paragraphs(AnswersIntro(circuit), kTextFont);
  sheet.pictures(true);
  sheet.paragraph(sheet.traceAnswer(), kTextFont);
  sheet.truthTable(true);
  sheet.paragraph(lesson::ModelAnswerHeading(), kHeadingFont, 2, "H2");
  sheet.paragraph(circuit.modelAnswer(), kTextFont);
  return sheet.finish();
}

namespace {}  // namespace

void WriteWorksheet(const CommandLine& line) {
  if (line.wiring) return ReplaceFile(line.file, WiringWorksheetBytes(StartingBoard(*line.wiring), line.grey));
  if (line.fault)
    return ReplaceFile(line.file,
                       FaultWorksheetBytes(*line.circuit, ChosenFault(*line.circuit, *line.fault), line.grey));
  const WindowPicture window(*line.circuit, {.clearView = line.clearView, .voltage = line.voltage});
  const int order = line.order ? *line.order : RandomOrderNumber(line.circuit->allPositions().size());
  ReplaceFile(line.file, WorksheetBytes(window.picture(), line.grey, order));
}
