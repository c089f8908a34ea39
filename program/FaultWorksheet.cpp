#include "program/FaultWorksheet.h"

#include <optional>
#include <vector>

#include "circuit/LessonTexts.h"
#include "circuit/faults/Observation.h"
#include "model/Model.h"
#include "program/Readings.h"
#include "program/WorksheetPage.h"
#include "translation/Translation.h"

namespace {

using namespace worksheet;

// What the lamp of the circuit with the fault does in each setting, row by row.
std::vector<std::optional<bool>> faultyLamp(const Circuit& circuit, const Fault& fault) {
  const TestedCircuit tested(circuit, fault);
  std::vector<std::optional<bool>> lamp(circuit.allPositions().size());
  for (const Positions& setting : circuit.allPositions())
    lamp[static_cast<size_t>(circuit.rowOf(setting) - 1)] = tested.lit(setting);
  return lamp;
}

}  // namespace

std::string FaultWorksheetBytes(const Circuit& circuit, const Fault& fault, bool grey) {
  const WindowPicture window(circuit);
  TheModel().StartFaultFinding(fault);
  const PictureOfWindow picture = window.picture();
  WorksheetPage sheet(picture, grey, 1);
  sheet.paragraph(trf("Fehlersuche: %1", {circuit.title()}), kTitleFont, kParagraphGap, "H1");
  sheet.paragraph(lesson::NameLine(), kTextFont, 2 * kParagraphGap);
  sheet.paragraphs({tr("In dieser Schaltung steckt ein Fehler. Probiere jede Stellung der Schalter und trage ein, "
                       "was die Lampe tut. Miss mit dem Spannungsprüfer und, freigeschaltet, mit dem "
                       "Durchgangsprüfer, und trage jede Messung ein. Dann schreibe auf, wo der Fehler steckt.")},
                   kTextFont);
  // Smaller than the board's, to leave the page room for the record and the answer: the more so
  // for eight settings.
  sheet.wholePicture(trf("Die %1 mit ihren benannten Anschlüssen.", {circuit.name()}),
                     circuit.allPositions().size() > 4 ? 0.55 : 0.75);
  sheet.table(tr("Messprotokoll"), false, {}, lesson::TableSentences(circuit, false));
  sheet.measurementRows({tr("Stellung"), tr("zwischen"), tr("und"), tr("Anzeige")}, 4);
  sheet.paragraph(tr("Der Fehler:"), kHeadingFont, 0);
  sheet.writingLines();
  sheet.nextPage();
  sheet.paragraph(lesson::AnswersTitle(circuit), kTitleFont, kParagraphGap, "H1");
  sheet.paragraph(FaultSentence(circuit, fault), kTextFont);
  sheet.table(tr("Messprotokoll"), true, faultyLamp(circuit, fault),
              trf("Was die Lampe mit dem Fehler tut, Stellung für Stellung. %1", {FaultSentence(circuit, fault)}));
  // The readings where the fault shows first: against the intact circuit, the lamp, or else a
  // measurement.
  const std::optional<Observation> telling = Telling(circuit, std::nullopt, fault);
  const Positions setting = telling ? telling->setting : circuit.start;
  sheet.paragraph(trf("Die Messwerte bei %1:", {lesson::SettingPhrase(circuit, setting)}), kHeadingFont, 2, "H2");
  std::string line;
  for (const auto& [terminal, reading] : TerminalReadings(circuit, setting, fault))
    line += (line.empty() ? "" : ", ") + terminal + ": " + reading;
  sheet.paragraph(line, kTextFont);
  return sheet.finish();
}
