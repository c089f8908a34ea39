#include "window/TruthTable.h"

#include "circuit/LessonTexts.h"
#include "circuit/SwitchPositions.h"

namespace truth_table {

namespace {

void centred(Painter& p, const TFont& font, int row, int column, const std::string& text) {
  const TRect cell = Cell(row, column);
  const TextExtent extent = p.textExtent(font, text);
  p.text({cell.Left + (cell.Width() - extent.Width) / 2, cell.Top + (cell.Height() - extent.Height) / 2}, font, text);
}

}  // namespace

void Draw(Painter& p, const Look& look) {
  p.fillRect({0, 0, Width, Height}, look.background);
  if (look.highlightedRow > 0)
    for (int column = 0; column < 3; ++column) p.fillRect(Cell(look.highlightedRow, column), clWhite);
  // The lines: round the table, under each row, between the columns.
  for (int row = 0; row <= 5; ++row) p.fillRect({0, row * RowHeight, Width, row * RowHeight + 1}, clBlack);
  for (int column = 0; column <= 3; ++column)
    p.fillRect({column * ColumnWidth, 0, column * ColumnWidth + 1, Height}, clBlack);
  centred(p, look.font, 0, 0, lesson::LeftHeading());
  centred(p, look.font, 0, 1, lesson::RightHeading());
  centred(p, look.font, 0, 2, lesson::LampHeading());
  for (int left : {0, 1})
    for (int right : {0, 1}) {
      const int row = RowOf(left, right);
      centred(p, look.font, row, 0, lesson::LeverWord(left));
      centred(p, look.font, row, 1, lesson::LeverWord(right));
      if (look.lampFilledIn) centred(p, look.font, row, 2, lesson::LampWord(LampLitWith(left, right)));
    }
}

}  // namespace truth_table

void TTruthTable::Paint(Painter& p) {
  truth_table::Draw(p, {.font = Owner()->ParentFont(),
                        .background = Owner()->ParentColor(),
                        .highlightedRow = truth_table::RowOf(Stellung_l, Stellung_r)});
}
