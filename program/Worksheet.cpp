// The worksheet: two A4 pages. The first for the pupils: the four position pairs with the lamp
// left empty to colour in, a truth table with the lamp's column blank, and a question. The
// second with the answers: the pictures as the window shows them, captioned, and the table
// filled in.
#include "program/Worksheet.h"

#include <string>
#include <vector>

#include "circuit/GreyPrint.h"
#include "circuit/LessonTexts.h"
#include "circuit/UnansweredPrint.h"
#include "platform/formats/PdfDocument.h"
#include "platform/system/ReplaceFile.h"
#include "window/TruthTable.h"
#include "window/WindowPicture.h"

namespace {

// A4 portrait in points.
constexpr int kPageWidth = 595;
constexpr int kPageHeight = 842;
constexpr int kMargin = 50;
constexpr int kColumnGap = 25;
constexpr int kCaptionGap = 6;
constexpr int kRowGap = 22;
constexpr double kTableFactor = 1.4;

const TFont kTitleFont{.Name = "Arial", .Height = -18, .Color = clBlack, .Style = {fsBold}};
const TFont kHeadingFont{.Name = "Arial", .Height = -12, .Color = clBlack, .Style = {fsBold}};
const TFont kTextFont{.Name = "Arial", .Height = -10, .Color = clBlack, .Style = {}};

class Sheet {
 public:
  explicit Sheet(const CommandLine& line) : line_(line), document_(kPageWidth, kPageHeight) {}

  // Writes the lines from the top down, each below the last.
  template <class Lines>
  void lines(const Lines& texts, const TFont& font, int gapAfter = 0) {
    for (const std::string& text : texts) {
      document_.text({kMargin, y_}, font, text);
      y_ += MeasureText(font, text).Height + 4;
    }
    y_ += gapAfter;
  }
  void line(const std::string& text, const TFont& font, int gapAfter = 0) {
    lines(std::vector<std::string>{text}, font, gapAfter);
  }

  // The four position pairs in two rows, each captioned; unanswered, or as the window shows them.
  void pictures(bool answered) {
    const int column = (kPageWidth - 2 * kMargin - kColumnGap) / 2;
    const double factor = static_cast<double>(column) / picture_.width();
    const int pictureHeight = static_cast<int>(picture_.height() * factor + 0.5);
    const int captionHeight = MeasureText(kTextFont, "Hg").Height;
    for (int left : {0, 1}) {
      for (int right : {0, 1}) {
        const TPoint at{kMargin + right * (column + kColumnGap), y_};
        document_.picture(at, factor, picture_.width(), picture_.height(),
                          [&](Painter& painter) { draw(painter, left, right, answered); });
        const std::string caption = answered
                                        ? lesson::PositionCaption(left, right)
                                        : lesson::Positions(left, right) + ": " + lesson::LampQuestion();
        document_.text({at.X, at.Y + pictureHeight + kCaptionGap}, kTextFont, caption);
      }
      y_ += pictureHeight + kCaptionGap + captionHeight + kRowGap;
    }
  }

  void truthTable(bool filledIn) {
    line(lesson::TableTitle(), kHeadingFont, 4);
    document_.picture({kMargin, y_}, kTableFactor, truth_table::Width, truth_table::Height, [&](Painter& painter) {
      truth_table::Draw(painter, {.font = kTextFont, .background = clWhite, .lampFilledIn = filledIn});
    });
    y_ += static_cast<int>(truth_table::Height * kTableFactor) + kRowGap;
  }

  void nextPage() {
    document_.nextPage();
    y_ = kMargin;
  }

  std::string finish() { return document_.finish(); }

 private:
  void draw(Painter& painter, int left, int right, bool answered) {
    if (!answered) {
      UnansweredPrint blank(painter);
      return picture_.draw(blank, left, right);
    }
    if (!line_.grey) return picture_.draw(painter, left, right);
    GreyPrint grey(painter);
    picture_.draw(grey, left, right);
  }

  const CommandLine& line_;
  WindowPicture picture_;
  PdfDocument document_;
  int y_ = kMargin;
};

}  // namespace

void WriteWorksheet(const CommandLine& line) {
  Sheet sheet(line);
  sheet.line(lesson::WorksheetTitle(), kTitleFont, 10);
  sheet.line(lesson::NameLine(), kTextFont, 12);
  sheet.lines(lesson::Task(), kTextFont, 10);
  sheet.pictures(false);
  sheet.truthTable(false);
  sheet.line(lesson::StaircaseQuestion(), kHeadingFont, 10);
  sheet.lines(std::vector<std::string>(3, lesson::AnswerLine()), kTextFont);

  sheet.nextPage();
  sheet.line(lesson::AnswersTitle(), kTitleFont, 10);
  sheet.lines(lesson::AnswersIntro(), kTextFont, 10);
  sheet.pictures(true);
  sheet.truthTable(true);
  ReplaceFile(line.file, sheet.finish());
}
