/*
 * Measures and draws a circuit's truth table: a column for each lever and a last one for the lamp,
 * a heading row and a row for each setting. All widths come from columnLines and all row heights
 * from RowHeightFor; the size functions, Cell and Draw share them, so lines, texts and the table's
 * size agree. TTruthTable::Paint fills a Look from the model and hands it to Draw.
 */
#include "window/TruthTable.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "circuit/LessonTexts.h"
#include "circuit/Positions.h"
#include "circuit/netlist/CurrentFlow.h"
#include "model/Model.h"

namespace truth_table {

namespace {

int columns(const Circuit& circuit) { return static_cast<int>(circuit.levers().size()) + 1; }
int rows(const Circuit& circuit) { return static_cast<int>(circuit.allPositions().size()) + 1; }

// The texts of a column, its heading first; the last column is the lamp's.
std::vector<std::string> columnTexts(const Circuit& circuit, int column) {
  // Both words of a lever or the lamp are given, whatever the setting, so a column's width stays
  // the same when a lever is flipped.
  const std::vector<Lever> levers = circuit.levers();
  if (column == static_cast<int>(levers.size()))
    return {lesson::LampHeading(), lesson::LampWord(true), lesson::LampWord(false)};
  const Lever lever = levers[column];
  return {lesson::Heading(circuit, lever), lesson::LeverWord(circuit, lever, 0), lesson::LeverWord(circuit, lever, 1)};
}

// The window's font is 11 pixels high; a larger one enlarges the table with it.
int enlarged(int size, const TFont& font) { return std::max(size, size * std::abs(font.Height) / 11); }

// Where each column's left line stands, and after the last the table's right line.
std::vector<int> columnLines(const Circuit& circuit, const TFont& font) {
  std::vector<int> lines{0};
  for (int column = 0; column < columns(circuit); ++column) {
    int widest = 0;
    for (const std::string& text : columnTexts(circuit, column))
      widest = std::max(widest, MeasureText(font, text).Width);
    // The 1 is the column's own left line; between the lines remain the widest text and a margin
    // on each side, or more where kNarrowest asks for it.
    lines.push_back(lines.back() + std::max(enlarged(kNarrowest, font), widest + 2 * kTextMargin + 1));
  }
  return lines;
}

void centred(Painter& p, const TRect& cell, const TFont& font, const std::string& text) {
  const TextExtent extent = p.textExtent(font, text);
  p.text({cell.Left + (cell.Width() - extent.Width) / 2, cell.Top + (cell.Height() - extent.Height) / 2}, font, text);
}

}  // namespace

// The last line stands at back() and is itself one pixel wide, hence the 1; HeightFor adds one for
// the bottom line in the same way.
int WidthFor(const Circuit& circuit, const TFont& font) { return columnLines(circuit, font).back() + 1; }
// A font 22 pixels high doubles the row height; one below 11 leaves it as it is.
int RowHeightFor(const TFont& font) { return enlarged(RowHeight, font); }
int HeightFor(const Circuit& circuit, const TFont& font) { return rows(circuit) * RowHeightFor(font) + 1; }

// The inside of a cell, without the lines around it; row 0 is the heading. With rows of 16 pixels,
// row 1 reaches from 17 up to 32, between the lines at 16 and 32.
TRect Cell(const Circuit& circuit, const TFont& font, int row, int column) {
  const std::vector<int> lines = columnLines(circuit, font);
  const int rowHeight = RowHeightFor(font);
  return {lines[column] + 1, row * rowHeight + 1, lines[column + 1], (row + 1) * rowHeight};
}

// Paints in layers: background, highlighted row, lines, then texts, as each would cover the one
// before. look.circuit must not be null.
void Draw(Painter& p, const Look& look) {
  const Circuit& circuit = *look.circuit;
  const std::vector<int> lines = columnLines(circuit, look.font);
  const int width = lines.back() + 1, height = HeightFor(circuit, look.font), lamp = columns(circuit) - 1;
  const auto cell = [&](int row, int column) { return Cell(circuit, look.font, row, column); };
  const int rowHeight = RowHeightFor(look.font);
  p.fillRect({0, 0, width, height}, look.background);
  // Row 0 is the heading, so 0 means that no setting is highlighted.
  if (look.highlightedRow > 0)
    for (int column = 0; column <= lamp; ++column) p.fillRect(cell(look.highlightedRow, column), clWhite);
  // The lines: round the table, under each row, between the columns.
  for (int row = 0; row <= rows(circuit); ++row) p.fillRect({0, row * rowHeight, width, row * rowHeight + 1}, clBlack);
  for (const int x : lines) p.fillRect({x, 0, x + 1, height}, clBlack);
  const std::vector<Lever> levers = circuit.levers();
  for (int column = 0; column < lamp; ++column)
    centred(p, cell(0, column), look.font, lesson::Heading(circuit, levers[column]));
  centred(p, cell(0, lamp), look.font, lesson::LampHeading());
  for (const Positions& positions : circuit.allPositions()) {
    const int row = circuit.rowOf(positions);
    for (int column = 0; column < lamp; ++column)
      centred(p, cell(row, column), look.font,
              lesson::LeverWord(circuit, levers[column], At(positions, levers[column])));
    // If seenLamp has entries, it alone decides the lamp's column, and lampFilledIn is not asked.
    // A setting without a value keeps an empty cell.
    if (!look.seenLamp.empty()) {
      // Settings are numbered from 1 below the heading, seenLamp from 0: row 1 reads entry 0.
      const std::size_t at = static_cast<std::size_t>(row - 1);
      if (at < look.seenLamp.size() && look.seenLamp[at])
        centred(p, cell(row, lamp), look.font, lesson::LampWord(*look.seenLamp[at]));
    } else if (look.lampFilledIn) {
      // The lamp's word is worked out from the netlist for each setting, not only for the one
      // shown.
      centred(p, cell(row, lamp), look.font, lesson::LampWord(FindCurrent(circuit.netlist, positions).lampLit));
    }
  }
}

}  // namespace truth_table

void TTruthTable::Paint(Painter& p) {
  const Model& model = TheModel();
  // In the fault finding: what the pupil has seen the lamp do, in the settings tried.
  std::vector<std::optional<bool>> seen;
  if (model.FaultFinding()) {
    // Sized for all settings even if none has been tried: an empty list would send Draw to
    // lampFilledIn instead of leaving untried settings blank.
    seen.resize(circuit->allPositions().size());
    for (const Positions& setting : circuit->allPositions())
      seen[static_cast<std::size_t>(circuit->rowOf(setting) - 1)] = model.Search().litSeenIn(setting);
  }
  // Outside the fault finding seen is still empty here, so lampFilledIn decides whether the lamp's
  // column is filled.
  truth_table::Draw(p, {.font = Owner()->ParentFont(),
                        .background = Owner()->ParentColor(),
                        .highlightedRow = circuit->rowOf(model.ShownPositions()),
                        .circuit = circuit,
                        .seenLamp = seen});
}
