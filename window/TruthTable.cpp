#include "window/TruthTable.h"

#include "circuit/LessonTexts.h"
#include "circuit/Positions.h"
#include "circuit/netlist/CurrentFlow.h"
#include "model/Model.h"

namespace truth_table {

namespace {

void centred(Painter& p, const TFont& font, int row, int column, const std::string& text) {
  const TRect cell = Cell(row, column);
  const TextExtent extent = p.textExtent(font, text);
  p.text({cell.Left + (cell.Width() - extent.Width) / 2, cell.Top + (cell.Height() - extent.Height) / 2}, font, text);
}

int columns(const Circuit& circuit) { return static_cast<int>(circuit.levers().size()) + 1; }
int rows(const Circuit& circuit) { return static_cast<int>(circuit.allPositions().size()) + 1; }

}  // namespace

int WidthFor(const Circuit& circuit) { return columns(circuit) * ColumnWidth + 1; }
int HeightFor(const Circuit& circuit) { return rows(circuit) * RowHeight + 1; }

void Draw(Painter& p, const Look& look) {
  const Circuit& circuit = *look.circuit;
  const int width = WidthFor(circuit), height = HeightFor(circuit), lamp = columns(circuit) - 1;
  p.fillRect({0, 0, width, height}, look.background);
  if (look.highlightedRow > 0)
    for (int column = 0; column <= lamp; ++column) p.fillRect(Cell(look.highlightedRow, column), clWhite);
  // The lines: round the table, under each row, between the columns.
  for (int row = 0; row <= rows(circuit); ++row) p.fillRect({0, row * RowHeight, width, row * RowHeight + 1}, clBlack);
  for (int column = 0; column <= lamp + 1; ++column)
    p.fillRect({column * ColumnWidth, 0, column * ColumnWidth + 1, height}, clBlack);
  const std::vector<Lever> levers = circuit.levers();
  for (int column = 0; column < lamp; ++column)
    centred(p, look.font, 0, column, lesson::Heading(circuit, levers[column]));
  centred(p, look.font, 0, lamp, lesson::LampHeading());
  for (const Positions& positions : circuit.allPositions()) {
    const int row = circuit.rowOf(positions);
    for (int column = 0; column < lamp; ++column)
      centred(p, look.font, row, column, lesson::LeverWord(circuit, levers[column], At(positions, levers[column])));
    if (look.lampFilledIn)
      centred(p, look.font, row, lamp, lesson::LampWord(FindCurrent(circuit.netlist, positions).lampLit));
  }
}

}  // namespace truth_table

void TTruthTable::Paint(Painter& p) {
  truth_table::Draw(p, {.font = Owner()->ParentFont(),
                        .background = Owner()->ParentColor(),
                        .highlightedRow = circuit->rowOf(TheModel().ShownPositions()),
                        .circuit = circuit});
}
