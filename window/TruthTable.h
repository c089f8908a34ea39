#pragma once

#include "platform/controls/Control.h"

// The truth table: both levers and the lamp for the four position pairs, with a row of headings.
namespace truth_table {

constexpr int ColumnWidth = 52;
constexpr int RowHeight = 17;
constexpr int Width = 3 * ColumnWidth + 1;
constexpr int Height = 5 * RowHeight + 1;

// The cell of a row (0 the headings, 1 to 4 the position pairs) and a column, inside its lines.
constexpr TRect Cell(int row, int column) {
  return {column * ColumnWidth + 1, row * RowHeight + 1, (column + 1) * ColumnWidth, (row + 1) * RowHeight};
}
// The row of a position pair.
constexpr int RowOf(int left, int right) { return 1 + 2 * left + right; }

struct Look {
  TFont font;
  TColor background = clBtnFace;
  // The row on white; 0 for none.
  int highlightedRow = 0;
  // Whether the lamp's column is filled in, or left for the pupils.
  bool lampFilledIn = true;
};

// In the painter's coordinates from (0, 0), Width x Height, aliased lines.
void Draw(Painter& p, const Look& look);

}  // namespace truth_table

// The truth table beside the picture, drawn as the window's other controls are: the window's
// font, and the row of the positions the switches are in now on white.
class TTruthTable : public TControl {
 public:
  explicit TTruthTable(TControlParent* owner) : TControl(owner) {}
  void Paint(Painter& p) override;
};
