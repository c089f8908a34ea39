#include "window/TruthTable.h"

#include "circuit/LessonTexts.h"
#include "circuit/SwitchPositions.h"

void TTruthTable::text(Painter& p, int row, int column, const std::string& text) const {
  const TFont& font = Owner()->ParentFont();
  const TRect cell = Cell(row, column);
  const TextExtent extent = MeasureText(font, text);
  p.text({cell.Left + (cell.Width() - extent.Width) / 2, cell.Top + (cell.Height() - extent.Height) / 2}, font, text);
}

void TTruthTable::Paint(Painter& p) {
  p.fillRect({0, 0, TableWidth, TableHeight}, Owner()->ParentColor());
  const int current = RowOf(Stellung_l, Stellung_r);
  for (int column = 0; column < 3; ++column) p.fillRect(Cell(current, column), clWhite);
  // The lines: round the table, under each row, between the columns.
  for (int row = 0; row <= 5; ++row) p.fillRect({0, row * RowHeight, TableWidth, row * RowHeight + 1}, clBlack);
  for (int column = 0; column <= 3; ++column)
    p.fillRect({column * ColumnWidth, 0, column * ColumnWidth + 1, TableHeight}, clBlack);
  text(p, 0, 0, lesson::kLeftHeading);
  text(p, 0, 1, lesson::kRightHeading);
  text(p, 0, 2, lesson::kLampHeading);
  for (int left : {0, 1})
    for (int right : {0, 1}) {
      const int row = RowOf(left, right);
      text(p, row, 0, lesson::LeverWord(left));
      text(p, row, 1, lesson::LeverWord(right));
      text(p, row, 2, lesson::LampWord(LampLitWith(left, right)));
    }
}
