// The worksheet: two A4 pages. The first for the pupils: the four position pairs with the lamp
// left empty to colour in, each asking whether the lamp is lit, a task to trace the current, a
// truth table with the lamp's column blank, and a question with lines to write on. The second
// with the answers: the pictures as the window shows them on white paper, captioned, the table
// filled in and a model answer.
#include "program/Worksheet.h"

#include <string>
#include <vector>

#include "circuit/GreyPrint.h"
#include "circuit/LessonTexts.h"
#include "circuit/PaperPrint.h"
#include "circuit/SwitchPositions.h"
#include "circuit/UnansweredPrint.h"
#include "platform/formats/PdfDocument.h"
#include "platform/system/ReplaceFile.h"
#include "platform/text/WordWrap.h"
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
constexpr int kRowGap = 10;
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

// The four position pairs in the truth table's order, numbered from 1.
struct Numbered {
  int number, left, right;
};
std::vector<Numbered> positionPairs() {
  std::vector<Numbered> pairs;
  for (int left : {0, 1})
    for (int right : {0, 1}) pairs.push_back({truth_table::RowOf(left, right), left, right});
  return pairs;
}

class Sheet {
 public:
  Sheet(const PictureOfWindow& picture, bool grey)
      : picture_(picture), grey_(grey), document_(kPageWidth, kPageHeight, lesson::WorksheetTitle()) {}

  // Text from the top down, each line below the last, broken between words where it would reach
  // past the margin.
  void paragraph(const std::string& text, const TFont& font, int gapAfter = kParagraphGap) {
    const auto widthOf = [&](const std::string& line) { return document_.textExtent(font, line).Width; };
    for (const std::string& line : WrapWords(text, kContentWidth, widthOf)) {
      document_.text({kMargin, y_}, font, line);
      y_ += document_.textExtent(font, line).Height + kLineGap;
    }
    y_ += gapAfter;
  }
  void paragraphs(const std::vector<std::string>& texts, const TFont& font) {
    for (const std::string& text : texts) paragraph(text, font, 0);
    y_ += kParagraphGap;
  }

  // The four position pairs in two rows, each captioned: a question, or the answer.
  void pictures(bool answered) {
    const int column = columnWidth();
    const double factor = static_cast<double>(column) / picture_.width;
    const int pictureHeight = static_cast<int>(picture_.height * factor + 0.5);
    const int lineHeight = document_.textExtent(kTextFont, "Hg").Height + kLineGap;
    const int captionLines = answered ? 2 : 1;
    for (const Numbered& pair : positionPairs()) {
      const int column_index = (pair.number - 1) % 2;
      const TPoint at{kMargin + column_index * (column + kColumnGap), y_};
      document_.picture(at, factor, picture_.width, picture_.height,
                        [&](Painter& painter) { draw(painter, pair.left, pair.right, answered); });
      const int captionTop = at.Y + pictureHeight + kCaptionGap;
      if (answered) {
        document_.text({at.X, captionTop}, kTextFont, lesson::AnswerCaption(pair.number, pair.left, pair.right));
        document_.text({at.X, captionTop + lineHeight}, kTextFont,
                       lesson::LampSentence(LampLitWith(pair.left, pair.right)));
      } else {
        document_.text({at.X, captionTop}, kTextFont, lesson::PictureQuestion(pair.number));
      }
      if (column_index == 1) y_ += pictureHeight + kCaptionGap + captionLines * lineHeight + kRowGap;
    }
  }

  void truthTable(bool filledIn) {
    paragraph(lesson::TableTitle(), kHeadingFont, 2);
    document_.picture({kMargin, y_}, kTableFactor, truth_table::Width, truth_table::Height, [&](Painter& painter) {
      truth_table::Draw(painter, {.font = kTextFont, .background = clWhite, .lampFilledIn = filledIn});
    });
    y_ += static_cast<int>(truth_table::Height * kTableFactor) + kRowGap + kParagraphGap;
  }

  // Lines as wide as the pictures, to write the answer on: from the first pixel of the left
  // picture to the last of the right one.
  void writingLines() {
    const int right = kMargin + 2 * columnWidth() + kColumnGap - 1;
    for (int i = 0; i < kWritingLines; ++i) {
      y_ += kWritingLineSpacing;
      document_.line({kMargin, y_}, {right, y_}, 1, kWritingLineColour);
    }
  }

  // Which pictures show the lamp lit, for the answer to the tracing task.
  std::string traceAnswer() const {
    std::vector<int> lit;
    for (const Numbered& pair : positionPairs())
      if (LampLitWith(pair.left, pair.right)) lit.push_back(pair.number);
    return lesson::TraceAnswer(lit.at(0), lit.at(1), grey_);
  }

  void nextPage() {
    document_.nextPage();
    y_ = kTop;
  }

  std::string finish() const { return document_.finish(); }

 private:
  static constexpr int columnWidth() { return (kContentWidth - kColumnGap) / 2; }

  void draw(Painter& painter, int left, int right, bool answered) {
    if (!answered) {
      UnansweredPrint blank(painter);
      return picture_.draw(blank, left, right);
    }
    if (grey_) {
      GreyPrint print(painter);
      return picture_.draw(print, left, right);
    }
    PaperPrint print(painter);
    picture_.draw(print, left, right);
  }

  const PictureOfWindow& picture_;
  bool grey_;
  PdfDocument document_;
  int y_ = kTop;
};

}  // namespace

std::string WorksheetBytes(const PictureOfWindow& picture, bool grey) {
  Sheet sheet(picture, grey);
  sheet.paragraph(lesson::WorksheetTitle(), kTitleFont);
  sheet.paragraph(lesson::NameLine(), kTextFont, 2 * kParagraphGap);
  sheet.paragraphs(lesson::Task(), kTextFont);
  sheet.pictures(false);
  sheet.paragraph(lesson::TraceTask(), kTextFont, kParagraphGap);
  sheet.truthTable(false);
  sheet.paragraph(lesson::StaircaseQuestion(), kHeadingFont, 0);
  sheet.writingLines();

  sheet.nextPage();
  sheet.paragraph(lesson::AnswersTitle(), kTitleFont);
  sheet.paragraphs(lesson::AnswersIntro(), kTextFont);
  sheet.pictures(true);
  sheet.paragraph(sheet.traceAnswer(), kTextFont);
  sheet.truthTable(true);
  sheet.paragraph(lesson::ModelAnswerHeading(), kHeadingFont, 2);
  sheet.paragraph(lesson::ModelAnswer(), kTextFont);
  return sheet.finish();
}

void WriteWorksheet(const CommandLine& line) {
  const WindowPicture window;
  ReplaceFile(line.file, WorksheetBytes(window.picture(), line.grey));
}
