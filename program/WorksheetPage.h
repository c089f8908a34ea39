#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/formats/PdfDocument.h"
#include "window/WindowPicture.h"

// The worksheets' A4 pages, written from the top down: paragraphs and headings tagged for a
// screen reader, the window's pictures (every setting in rows, or one across the page), tables
// of the settings, rows for measurements and lines to write on.
namespace worksheet {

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

inline const TFont kTitleFont{.Name = "Arial", .Height = -18, .Color = clBlack, .Style = {fsBold}};
inline const TFont kHeadingFont{.Name = "Arial", .Height = -12, .Color = clBlack, .Style = {fsBold}};
inline const TFont kTextFont{.Name = "Arial", .Height = -11, .Color = clBlack, .Style = {}};
constexpr TColor kWritingLineColour = clGray;

// A setting of the levers as a sheet shows it, numbered from 1 in the sheet's order.
struct NumberedSetting {
  int number;
  Positions positions;
};

class WorksheetPage {
 public:
  WorksheetPage(const PictureOfWindow& picture, bool grey, int order);

  // Text from the top down, each line below the last, broken between words where it would reach
  // past the margin: a paragraph, or of another structure type for a screen reader ("H1").
  void paragraph(const std::string& text, const TFont& font, int gapAfter = kParagraphGap,
                 const std::string& type = "P");

  // A line at the right margin, level with the top of the text that follows it.
  void atRightMargin(const std::string& text, const TFont& font);

  void paragraphs(const std::vector<std::string>& texts, const TFont& font);

  // Every setting in rows, each picture captioned: a question, or the answer.
  void pictures(bool answered);

  void truthTable(bool filledIn);

  // A table of the settings with the lamp's column: the circuit's own, blank, or what a faulty
  // circuit's lamp does (seen).
  void table(const std::string& title, bool filledIn, const std::vector<std::optional<bool>>& seen,
             const std::string& alternative);

  // Rows to write measurements in: a heading row and empty rows, ruled across the page.
  void measurementRows(const std::vector<std::string>& headings, int rows);

  // Lines as wide as the pictures, to write the answer on: from the first pixel of the left
  // picture to the last of the right one.
  void writingLines();

  // Which pictures show the lamp lit, for the answer to the tracing task.
  std::string traceAnswer() const;

  // The picture across the page, in the circuit's starting positions and without the current:
  // the wiring board on paper.
  void wholePicture(const std::string& alternative, double share = 1);

  void nextPage();

  std::string finish() const;

 private:
  int columnWidth() const;

  // What a screen reader reads for a picture: where the levers rest, and in an answer the lamp.
  std::string alternativeOf(const NumberedSetting& shown, bool answered) const;

  // The question under a picture; or its positions and then the lamp. Broken to the column's
  // width.
  std::vector<std::string> captionOf(const NumberedSetting& shown, bool answered);

  void draw(Painter& painter, const Positions& positions, bool answered);

  const PictureOfWindow& picture_;
  const Circuit& circuit_;
  int columns_;
  bool grey_;
  int order_;
  PdfDocument document_;
  int y_ = kTop;
};

}  // namespace worksheet
