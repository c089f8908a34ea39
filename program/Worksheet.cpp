// The worksheet: two A4 pages. The first for the pupils: every setting of the circuit's levers
// with the lamp left empty to colour in, each asking whether the lamp is lit, a task to trace the current, a
// truth table with the lamp's column blank, and a question with lines to write on. The second
// with the answers: the pictures as the window shows them on white paper, captioned, the table
// filled in and a model answer. Or, for the wiring board, its parts to wire and the circuit
// wired.
#include "program/Worksheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "circuit/GreyPrint.h"
#include "circuit/LessonTexts.h"
#include "circuit/PaperPrint.h"
#include "circuit/UnansweredPrint.h"
#include "circuit/board/BoardCheck.h"
#include "circuit/netlist/CurrentFlow.h"
#include "circuit/netlist/TerminalNames.h"
#include "model/Model.h"
#include "platform/formats/PdfDocument.h"
#include "platform/system/ReplaceFile.h"
#include "platform/text/WordWrap.h"
#include "program/BoardFiles.h"
#include "program/ChosenFault.h"
#include "program/Readings.h"
#include "program/WorksheetOrder.h"
#include "translation/Translation.h"
#include "window/TruthTable.h"

namespace {

// A4 portrait in points. 48 pt is 16.9 mm: room for a binder's holes and a printer's edge.
constexpr int kPageWidth = 595;
constexpr int kPageHeight = 842;
constexpr int kMargin = 48;
constexpr int kTop = 42;
constexpr int kContentWidth = kPageWidth - 2 * kMargin;
constexpr int kColumnGap = 19;
constexpr int kCaptionGap = 4;
constexpr int kRowGap = 8;
constexpr int kParagraphGap = 8;
constexpr int kLineGap = 3;
// 8.5 mm between the lines to write on.
constexpr int kWritingLineSpacing = 24;
constexpr int kWritingLines = 3;
constexpr double kTableFactor = 1.2;

const TFont kTitleFont{.Name = "Arial", .Height = -18, .Color = clBlack, .Style = {fsBold}};
const TFont kHeadingFont{.Name = "Arial", .Height = -12, .Color = clBlack, .Style = {fsBold}};
const TFont kTextFont{.Name = "Arial", .Height = -11, .Color = clBlack, .Style = {}};
constexpr TColor kWritingLineColour = clGray;

// Every setting of the levers in the sheet's order, numbered from 1 as the pictures stand.
struct Numbered {
  int number;
  Positions positions;
};
std::vector<Numbered> numbered(const Circuit& circuit, int order) {
  const std::vector<Positions> settings = circuit.allPositions();
  std::vector<Numbered> all;
  for (const std::size_t place : PictureOrder(order, settings.size()))
    all.push_back({static_cast<int>(all.size()) + 1, settings[place]});
  return all;
}

bool lit(const Circuit& circuit, const Positions& positions) { return FindCurrent(circuit.netlist, positions).lampLit; }

// Two pictures side by side, where the circuit has four settings or fewer; four for eight, so
// that both pages keep the table and the answer within their margins.
int columnsFor(const Circuit& circuit) { return circuit.allPositions().size() > 4 ? 4 : 2; }

// When the lamp lights; for a circuit that fails on a staircase, why.
std::vector<std::string> AnswersIntro(const Circuit& circuit) {
  std::vector<std::string> intro;
  for (const Circuit::Text line : circuit.rule) intro.push_back(line());
  if (circuit.failsOnStaircase) intro.push_back(circuit.staircase());
  return intro;
}

class Sheet {
 public:
  Sheet(const PictureOfWindow& picture, bool grey, int order)
      : picture_(picture),
        circuit_(*picture.circuit),
        columns_(columnsFor(circuit_)),
        grey_(grey),
        order_(order),
        document_(kPageWidth, kPageHeight, circuit_.title(), std::string(LanguageCode(CurrentLanguage()))) {}

  // Text from the top down, each line below the last, broken between words where it would reach
  // past the margin: a paragraph, or of another structure type for a screen reader ("H1").
  void paragraph(const std::string& text, const TFont& font, int gapAfter = kParagraphGap,
                 const std::string& type = "P") {
    const auto widthOf = [&](const std::string& line) { return document_.textExtent(font, line).Width; };
    document_.beginElement(type);
    for (const std::string& line : WrapWords(text, kContentWidth, widthOf)) {
      document_.text({kMargin, y_}, font, line);
      y_ += document_.textExtent(font, line).Height + kLineGap;
    }
    document_.endElement();
    y_ += gapAfter;
  }
  // A line at the right margin, level with the top of the text that follows it.
  void atRightMargin(const std::string& text, const TFont& font) {
    document_.beginElement("P");
    document_.text({kMargin + kContentWidth - document_.textExtent(font, text).Width, y_}, font, text);
    document_.endElement();
  }
  void paragraphs(const std::vector<std::string>& texts, const TFont& font) {
    for (const std::string& text : texts) paragraph(text, font, 0);
    y_ += kParagraphGap;
  }

  // Every setting in rows, each picture captioned: a question, or the answer.
  void pictures(bool answered) {
    const int column = columnWidth();
    const double factor = static_cast<double>(column) / picture_.width;
    const int pictureHeight = static_cast<int>(picture_.height * factor + 0.5);
    const int lineHeight = document_.textExtent(kTextFont, "Hg").Height + kLineGap;
    const std::vector<Numbered> all = numbered(circuit_, order_);
    for (size_t first = 0; first < all.size(); first += columns_) {
      int captionLines = 0;
      for (size_t i = first; i < all.size() && i < first + columns_; ++i) {
        const TPoint at{kMargin + static_cast<int>(i - first) * (column + kColumnGap), y_};
        const Numbered& shown = all[i];
        document_.picture(
            at, factor, picture_.width, picture_.height,
            [&](Painter& painter) { draw(painter, shown.positions, answered); }, alternativeOf(shown, answered));
        std::vector<std::string> caption = captionOf(shown, answered);
        document_.beginElement("P");
        for (size_t line = 0; line < caption.size(); ++line)
          document_.text({at.X, at.Y + pictureHeight + kCaptionGap + static_cast<int>(line) * lineHeight}, kTextFont,
                         caption[line]);
        document_.endElement();
        captionLines = std::max(captionLines, static_cast<int>(caption.size()));
      }
      y_ += pictureHeight + kCaptionGap + captionLines * lineHeight + kRowGap;
    }
  }

  void truthTable(bool filledIn) {
    table(lesson::TableTitle(), filledIn, {}, lesson::TableSentences(circuit_, filledIn));
  }

  // A table of the settings with the lamp's column: the circuit's own, blank, or what a faulty
  // circuit's lamp does (seen).
  void table(const std::string& title, bool filledIn, const std::vector<std::optional<bool>>& seen,
             const std::string& alternative) {
    paragraph(title, kHeadingFont, 2, "H2");
    const int height = truth_table::HeightFor(circuit_, kTextFont);
    document_.picture(
        {kMargin, y_}, kTableFactor, truth_table::WidthFor(circuit_, kTextFont), height,
        [&](Painter& painter) {
          truth_table::Draw(painter, {.font = kTextFont,
                                      .background = clWhite,
                                      .lampFilledIn = filledIn,
                                      .circuit = &circuit_,
                                      .seenLamp = seen});
        },
        alternative);
    y_ += static_cast<int>(height * kTableFactor) + kRowGap + kParagraphGap;
  }

  // Rows to write measurements in: a heading row and empty rows, ruled across the page.
  void measurementRows(const std::vector<std::string>& headings, int rows) {
    constexpr int kRowHeight = 20;
    const int right = kMargin + kContentWidth;
    const int columnWidth = kContentWidth / static_cast<int>(headings.size());
    document_.beginElement("P");
    for (size_t i = 0; i < headings.size(); ++i)
      document_.text({kMargin + static_cast<int>(i) * columnWidth + 4, y_ + 4}, kTextFont, headings[i]);
    document_.endElement();
    for (int r = 0; r <= rows + 1; ++r)
      document_.line({kMargin, y_ + r * kRowHeight}, {right, y_ + r * kRowHeight}, 1, kWritingLineColour);
    for (size_t i = 0; i <= headings.size(); ++i) {
      const int x = i == headings.size() ? right : kMargin + static_cast<int>(i) * columnWidth;
      document_.line({x, y_}, {x, y_ + (rows + 1) * kRowHeight}, 1, kWritingLineColour);
    }
    y_ += (rows + 1) * kRowHeight + kRowGap + kParagraphGap;
  }

  // Lines as wide as the pictures, to write the answer on: from the first pixel of the left
  // picture to the last of the right one.
  void writingLines() {
    const int right = kMargin + columns_ * columnWidth() + (columns_ - 1) * kColumnGap - 1;
    for (int i = 0; i < kWritingLines; ++i) {
      y_ += kWritingLineSpacing;
      document_.line({kMargin, y_}, {right, y_}, 1, kWritingLineColour);
    }
  }

  // Which pictures show the lamp lit, for the answer to the tracing task.
  std::string traceAnswer() const {
    std::vector<int> numbers;
    for (const Numbered& shown : numbered(circuit_, order_))
      if (lit(circuit_, shown.positions)) numbers.push_back(shown.number);
    return lesson::TraceAnswer(numbers, grey_);
  }

  // The picture across the page, in the circuit's starting positions and without the current:
  // the wiring board on paper.
  void wholePicture(const std::string& alternative, double share = 1) {
    const double factor = share * kContentWidth / picture_.width;
    document_.picture(
        {kMargin, y_}, factor, picture_.width, picture_.height,
        [&](Painter& painter) { draw(painter, circuit_.start, false); }, alternative);
    y_ += static_cast<int>(picture_.height * factor + 0.5) + kRowGap + kParagraphGap;
  }

  void nextPage() {
    document_.nextPage();
    y_ = kTop;
  }

  std::string finish() const { return document_.finish(); }

 private:
  int columnWidth() const { return (kContentWidth - (columns_ - 1) * kColumnGap) / columns_; }

  // What a screen reader reads for a picture: where the levers rest, and in an answer the lamp.
  std::string alternativeOf(const Numbered& shown, bool answered) const {
    const std::string positions = lesson::PositionsSentence(circuit_, shown.positions) + ".";
    return answered ? positions + " " + lesson::LampSentence(lit(circuit_, shown.positions)) : positions;
  }

  // The question under a picture; or its positions and then the lamp. Broken to the column's
  // width.
  std::vector<std::string> captionOf(const Numbered& shown, bool answered) {
    const auto widthOf = [&](const std::string& line) { return document_.textExtent(kTextFont, line).Width; };
    if (!answered) return WrapWords(lesson::PictureQuestion(shown.number), columnWidth(), widthOf);
    std::vector<std::string> lines =
        WrapWords(lesson::AnswerCaption(circuit_, shown.number, shown.positions), columnWidth(), widthOf);
    for (const std::string& line :
         WrapWords(lesson::LampSentence(lit(circuit_, shown.positions)), columnWidth(), widthOf))
      lines.push_back(line);
    return lines;
  }

  void draw(Painter& painter, const Positions& positions, bool answered) {
    if (!answered) {
      UnansweredPrint blank(painter);
      return picture_.draw(blank, positions, false);
    }
    if (grey_) {
      GreyPrint print(painter);
      return picture_.draw(print, positions, true);
    }
    PaperPrint print(painter);
    picture_.draw(print, positions, true);
  }

  const PictureOfWindow& picture_;
  const Circuit& circuit_;
  int columns_;
  bool grey_;
  int order_;
  PdfDocument document_;
  int y_ = kTop;
};

}  // namespace

std::string WorksheetBytes(const PictureOfWindow& picture, bool grey, int order) {
  Sheet sheet(picture, grey, order);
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

namespace {

// The board's wires as a sentence, by the names the board's file gives them.
std::string wiresSentence(const Board& board) {
  std::string wires;
  for (const Wire& w : board.wires)
    wires += (wires.empty() ? "" : ", ") + TerminalName(*board.task, w.from) + " – " + TerminalName(*board.task, w.to);
  return wires;
}

// The board for the pupils to wire on paper, its task and what the check asks; the answer page
// the task's circuit wired, and its wires in words.
std::string wiringSheet(const Board& board, bool grey) {
  const Circuit& task = *board.task;
  const WindowPicture window(board);
  const PictureOfWindow picture = window.picture();
  Sheet sheet(picture, grey, 1);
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
  TheModel().StartWiring(solved);
  sheet.paragraph(lesson::AnswersTitle(task), kTitleFont, kParagraphGap, "H1");
  sheet.paragraph(CheckBoard(solved).words, kTextFont);
  sheet.wholePicture(trf("Die %1 verdrahtet: %2.", {task.name(), wiresSentence(solved)}));
  sheet.paragraph(trf("Die Leitungen: %1.", {wiresSentence(solved)}), kTextFont);
  return sheet.finish();
}

// What the lamp of the circuit with the fault does in each setting, row by row.
std::vector<std::optional<bool>> faultyLamp(const Circuit& circuit, const Fault& fault) {
  const TestedCircuit tested(circuit, fault);
  std::vector<std::optional<bool>> lamp(circuit.allPositions().size());
  for (const Positions& setting : circuit.allPositions())
    lamp[static_cast<size_t>(circuit.rowOf(setting) - 1)] = tested.lit(setting);
  return lamp;
}

// The fault finding on paper: the circuit with its terminals named and a record of measurements
// to fill in; the answer page the fault, the record with the lamp as the faulty circuit has it
// and the readings at the terminals in the first setting where the fault shows.
std::string faultSheet(const Circuit& circuit, const Fault& fault, bool grey) {
  const WindowPicture window(circuit);
  TheModel().StartFaultFinding(fault);
  const PictureOfWindow picture = window.picture();
  Sheet sheet(picture, grey, 1);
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

}  // namespace

void WriteWorksheet(const CommandLine& line) {
  if (line.wiring) return ReplaceFile(line.file, wiringSheet(StartingBoard(*line.wiring), line.grey));
  if (line.fault)
    return ReplaceFile(line.file, faultSheet(*line.circuit, ChosenFault(*line.circuit, *line.fault), line.grey));
  const WindowPicture window(*line.circuit, {.clearView = line.clearView, .voltage = line.voltage});
  const int order = line.order ? *line.order : RandomOrderNumber(line.circuit->allPositions().size());
  ReplaceFile(line.file, WorksheetBytes(window.picture(), line.grey, order));
}
