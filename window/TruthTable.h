#pragma once

#include "platform/controls/Control.h"

// The truth table beside the picture: both levers and the lamp for the four position pairs, the
// row of the positions the switches are in now on white. Drawn as the window's other controls
// are: aliased lines, the window's font.
class TTruthTable : public TControl {
 public:
  static constexpr int ColumnWidth = 52;
  static constexpr int RowHeight = 17;
  static constexpr int TableWidth = 3 * ColumnWidth + 1;
  static constexpr int TableHeight = 5 * RowHeight + 1;

  explicit TTruthTable(TControlParent* owner) : TControl(owner) {}

  // The cell of a row (0 the headings, 1 to 4 the position pairs) and a column, inside its lines.
  static constexpr TRect Cell(int row, int column) {
    return {column * ColumnWidth + 1, row * RowHeight + 1, (column + 1) * ColumnWidth, (row + 1) * RowHeight};
  }
  // The row of a position pair.
  static int RowOf(int left, int right) { return 1 + 2 * left + right; }

  void Paint(Painter& p) override;

 private:
  void text(Painter& p, int row, int column, const std::string& text) const;
};
