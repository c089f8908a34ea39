/*
 * Builds a two-page PDF from one picture of the wiring board drawn twice, first with the given
 * wires and then with the solution. Both pages go through one WorksheetPage, which keeps its place
 * on the page, so the calls run in reading order and finish() comes last. Between the two drawings
 * only the global model changes, from the given board to the solved one.
 */
#include "program/WiringWorksheet.h"

#include "circuit/LessonTexts.h"
#include "circuit/board/BoardCheck.h"
#include "circuit/netlist/TerminalNames.h"
#include "model/Model.h"
#include "program/WorksheetPage.h"
#include "translation/Translation.h"

namespace {

using namespace worksheet;

// The board's wires as a sentence, by the names the board's file gives them.
std::string wiresSentence(const Board& board) {
  std::string wires;
  for (const Wire& w : board.wires)
    wires += (wires.empty() ? "" : ", ") + TerminalName(*board.task, w.from) + " – " + TerminalName(*board.task, w.to);
  return wires;
}

}  // namespace

std::string WiringWorksheetBytes(const Board& board, bool grey) {
  const Circuit& task = *board.task;
  const WindowPicture window(board);
  // The sheet keeps a reference to this picture, so it has to be a named local that outlives the
  // sheet.
  const PictureOfWindow picture = window.picture();
  // The order number has no effect here: pictures() and traceAnswer(), which read it, are not
  // called.
  WorksheetPage sheet(picture, grey, 1);
  sheet.paragraph(trf("Verdrahte die %1", {task.name()}), kTitleFont, kParagraphGap, "H1");
  sheet.paragraph(lesson::NameLine(), kTextFont, 2 * kParagraphGap);
  sheet.paragraphs({tr("Zeichne die Leitungen ein, jede von einem Anschluss zu einem anderen, rechtwinklig und "
                       "durch kein Bauteil."),
                    WiringGoal(task)},
                   kTextFont);
  sheet.wholePicture(board.wires.empty() ? trf("Die Teile der %1 mit ihren Anschlüssen, ohne Leitungen.", {task.name()})
                                         : trf("Die Teile der %1 mit ihren Anschlüssen und den Leitungen %2.",
                                               {task.name(), wiresSentence(board)}));
  sheet.nextPage();
  const Board solved = SolvedBoard(task);
  // Has to stay after the first wholePicture and before the second.
  TheModel().StartWiring(solved);
  sheet.paragraph(lesson::AnswersTitle(task), kTitleFont, kParagraphGap, "H1");
  // What the wiring does, not the check's "Richtig!", which answers a pupil's wiring.
  sheet.paragraph(trf("So verdrahtet ist es richtig: %1", {WiringGoal(task)}), kTextFont);
  sheet.wholePicture(trf("Die %1 verdrahtet: %2.", {task.name(), wiresSentence(solved)}));
  sheet.paragraph(trf("Die Leitungen: %1.", {wiresSentence(solved)}), kTextFont);
  return sheet.finish();
}
