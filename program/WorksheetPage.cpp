/*
 * Lays out a worksheet from the top down on a PDF document. The vertical position y_ is the state
 * the drawing methods share: most draw at it and then move it past what they drew, so the order of
 * calls is the order on the page. Nothing here checks for the bottom of the page; the caller
 * decides where nextPage() falls and ends with finish(). Pictures reach the document as callbacks
 * that draw the window through a painter, chosen by whether the lamp is answered and whether the
 * print is grey.
 */
#include "program/WorksheetPage.h"

#include <algorithm>

#include "circuit/GreyPrint.h"
#include "circuit/LessonTexts.h"
#include "circuit/PaperPrint.h"
#include "circuit/UnansweredPrint.h"
#include "circuit/netlist/CurrentFlow.h"
#include "platform/text/WordWrap.h"
#include "program/WorksheetOrder.h"
#include "translation/Translation.h"
#include "window/TruthTable.h"

namespace worksheet {

namespace {

// Every setting of the levers in the sheet's order, numbered from 1 as the pictures stand.
std::vector<NumberedSetting> numbered(const Circuit& circuit, int order) {
  const std::vector<Positions> settings = circuit.allPositions();
  std::vector<NumberedSetting> all;
  // Order 2 of four settings gives the places 0, 1, 3, 2, so the picture numbered 3 shows the
  // table's last setting. pictures() and traceAnswer() both number through here with the same
  // order, which keeps the answer's numbers matching the captions.
  for (const std::size_t place : PictureOrder(order, settings.size()))
    all.push_back({static_cast<int>(all.size()) + 1, settings[place]});
  return all;
}

bool lit(const Circuit& circuit, const Positions& positions) { return FindCurrent(circuit.netlist, positions).lampLit; }

// Two pictures side by side, where the circuit has four settings or fewer; four for eight, so
// that both pages keep the table and the answer within their margins.
int columnsFor(const Circuit& circuit) { return circuit.allPositions().size() > 4 ? 4 : 2; }

}  // namespace

// Only references to the picture and its circuit are kept, so both must outlive the page. The
// columns and the document's title are read from circuit_, which therefore has to be declared
// before them in the class.
WorksheetPage::WorksheetPage(const PictureOfWindow& picture, bool grey, int order)
    : picture_(picture),
      circuit_(*picture.circuit),
      columns_(columnsFor(circuit_)),
      grey_(grey),
      order_(order),
      document_(kPageWidth, kPageHeight, circuit_.title(), std::string(LanguageCode(CurrentLanguage()))) {}

void WorksheetPage::paragraph(const std::string& text, const TFont& font, int gapAfter, const std::string& type) {
  const auto widthOf = [&](const std::string& line) { return document_.textExtent(font, line).Width; };
  // One element spans all the wrapped lines, so that they stay a single paragraph in the
  // document's structure.
  document_.beginElement(type);
  for (const std::string& line : WrapWords(text, kContentWidth, widthOf)) {
    document_.text({kMargin, y_}, font, line);
    y_ += document_.textExtent(font, line).Height + kLineGap;
  }
  document_.endElement();
  y_ += gapAfter;
}

// Leaves y_ alone, which is why it is called before the text it stands level with. The text is not
// wrapped: one wider than the content would start left of the margin.
void WorksheetPage::atRightMargin(const std::string& text, const TFont& font) {
  document_.beginElement("P");
  document_.text({kMargin + kContentWidth - document_.textExtent(font, text).Width, y_}, font, text);
  document_.endElement();
}

// The texts follow each other with only the line gap between them; the paragraph gap comes once,
// after the last.
void WorksheetPage::paragraphs(const std::vector<std::string>& texts, const TFont& font) {
  for (const std::string& text : texts) paragraph(text, font, 0);
  y_ += kParagraphGap;
}

void WorksheetPage::pictures(bool answered) {
  const int column = columnWidth();
  const double factor = static_cast<double>(column) / picture_.width;
  const int pictureHeight = static_cast<int>(picture_.height * factor + 0.5);
  // One height serves all caption lines, measured on a sample with an ascender and a descender.
  const int lineHeight = document_.textExtent(kTextFont, "Hg").Height + kLineGap;
  const std::vector<NumberedSetting> all = numbered(circuit_, order_);
  for (size_t first = 0; first < all.size(); first += columns_) {
    int captionLines = 0;
    for (size_t i = first; i < all.size() && i < first + columns_; ++i) {
      const TPoint at{kMargin + static_cast<int>(i - first) * (column + kColumnGap), y_};
      const NumberedSetting& shown = all[i];
      document_.picture(
          at, factor, picture_.width, picture_.height,
          [&](Painter& painter) { draw(painter, shown.positions, answered); }, alternativeOf(shown, answered));
      std::vector<std::string> caption = captionOf(shown, answered);
      document_.beginElement("P");
      for (size_t line = 0; line < caption.size(); ++line)
        document_.text({at.X, at.Y + pictureHeight + kCaptionGap + static_cast<int>(line) * lineHeight}, kTextFont,
                       caption[line]);
      document_.endElement();
      // The longest caption sets the height of the row: beside one of three lines, a caption of
      // one line still leaves room for three, and the next row starts clear of both.
      captionLines = std::max(captionLines, static_cast<int>(caption.size()));
    }
    y_ += pictureHeight + kCaptionGap + captionLines * lineHeight + kRowGap;
  }
}

// Passes no seen lamps, so the table rests on the circuit alone.
void WorksheetPage::truthTable(bool filledIn) {
  table(lesson::TableTitle(), filledIn, {}, lesson::TableSentences(circuit_, filledIn));
}

void WorksheetPage::table(const std::string& title, bool filledIn, const std::vector<std::optional<bool>>& seen,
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
  // The height is measured before scaling, so the factor is applied here too: 100 becomes 120.
  y_ += static_cast<int>(height * kTableFactor) + kRowGap + kParagraphGap;
}

// Needs at least one heading, since the width is divided by their number.
void WorksheetPage::measurementRows(const std::vector<std::string>& headings, int rows) {
  constexpr int kRowHeight = 20;
  const int right = kMargin + kContentWidth;
  const int columnWidth = kContentWidth / static_cast<int>(headings.size());
  document_.beginElement("P");
  for (size_t i = 0; i < headings.size(); ++i)
    document_.text({kMargin + static_cast<int>(i) * columnWidth + 4, y_ + 4}, kTextFont, headings[i]);
  document_.endElement();
  // The heading row and the empty rows need one line more than there are rows: 4 empty rows make 5
  // rows and 6 lines.
  for (int r = 0; r <= rows + 1; ++r)
    document_.line({kMargin, y_ + r * kRowHeight}, {right, y_ + r * kRowHeight}, 1, kWritingLineColour);
  for (size_t i = 0; i <= headings.size(); ++i) {
    // The last rule is set to the margin itself, because whole column widths can fall short of it:
    // three columns of 166 end at 546, the margin is at 547.
    const int x = i == headings.size() ? right : kMargin + static_cast<int>(i) * columnWidth;
    document_.line({x, y_}, {x, y_ + (rows + 1) * kRowHeight}, 1, kWritingLineColour);
  }
  y_ += (rows + 1) * kRowHeight + kRowGap + kParagraphGap;
}

void WorksheetPage::writingLines() {
  const int right = kMargin + columns_ * columnWidth() + (columns_ - 1) * kColumnGap - 1;
  for (int i = 0; i < kWritingLines; ++i) {
    // Moves down before drawing, which leaves room to write above the first line. Afterwards y_
    // rests on the last line, with no gap added.
    y_ += kWritingLineSpacing;
    document_.line({kMargin, y_}, {right, y_}, 1, kWritingLineColour);
  }
}

std::string WorksheetPage::traceAnswer() const {
  std::vector<int> numbers;
  for (const NumberedSetting& shown : numbered(circuit_, order_))
    if (lit(circuit_, shown.positions)) numbers.push_back(shown.number);
  return lesson::TraceAnswer(numbers, grey_);
}

void WorksheetPage::wholePicture(const std::string& alternative, double share) {
  // A share of 1 fills the content's width of 499; a smaller one shrinks the picture, which stays
  // at the left margin.
  const double factor = share * kContentWidth / picture_.width;
  document_.picture(
      {kMargin, y_}, factor, picture_.width, picture_.height,
      [&](Painter& painter) { draw(painter, circuit_.start, false); }, alternative);
  y_ += static_cast<int>(picture_.height * factor + 0.5) + kRowGap + kParagraphGap;
}

void WorksheetPage::nextPage() {
  document_.nextPage();
  // Has to go with the document's new page, or the text would carry on at the old page's height.
  y_ = kTop;
}

std::string WorksheetPage::finish() const { return document_.finish(); }

// Two columns give (499 - 19) / 2 = 240, four give 442 / 4 = 110, rounded down so that a row never
// passes the margin.
int WorksheetPage::columnWidth() const { return (kContentWidth - (columns_ - 1) * kColumnGap) / columns_; }

std::string WorksheetPage::alternativeOf(const NumberedSetting& shown, bool answered) const {
  const std::string positions = lesson::PositionsSentence(circuit_, shown.positions) + ".";
  return answered ? positions + " " + lesson::LampSentence(lit(circuit_, shown.positions)) : positions;
}

std::vector<std::string> WorksheetPage::captionOf(const NumberedSetting& shown, bool answered) {
  const auto widthOf = [&](const std::string& line) { return document_.textExtent(kTextFont, line).Width; };
  if (!answered) return WrapWords(lesson::PictureQuestion(shown.number), columnWidth(), widthOf);
  std::vector<std::string> lines =
      WrapWords(lesson::AnswerCaption(circuit_, shown.number, shown.positions), columnWidth(), widthOf);
  // Wrapped apart from the positions, so that the lamp's sentence starts on a line of its own.
  for (const std::string& line :
       WrapWords(lesson::LampSentence(lit(circuit_, shown.positions)), columnWidth(), widthOf))
    lines.push_back(line);
  return lines;
}

void WorksheetPage::draw(Painter& painter, const Positions& positions, bool answered) {
  // Comes before the grey choice, so an unanswered picture is drawn the same way on a grey sheet
  // and a coloured one. The last argument to the picture is false here and true for both answered
  // prints.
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

}  // namespace worksheet
