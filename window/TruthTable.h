#pragma once

#include <optional>
#include <vector>

#include "circuit/family/Circuit.h"
#include "platform/controls/Control.h"

// The truth table: each switch's lever and the lamp for every setting of the levers, with a row
// of headings.
namespace truth_table {

// Each column as wide as its widest text with a margin on either side, at least kNarrowest;
// rows RowHeight high. Both for the window's 11-pixel font, and as much larger as a larger font.
constexpr int kNarrowest = 40;
constexpr int kTextMargin = 2;
constexpr int RowHeight = 17;
int RowHeightFor(const TFont& font);
int WidthFor(const Circuit& circuit, const TFont& font);
int HeightFor(const Circuit& circuit, const TFont& font);

// The cell of a row (0 the headings, then the settings from 1) and a column, inside its lines.
TRect Cell(const Circuit& circuit, const TFont& font, int row, int column);
// The two-way circuit's row of a position pair.
constexpr int RowOf(int left, int right) { return 1 + 2 * left + right; }

struct Look {
  TFont font;
  TColor background = clBtnFace;
  // The row on white; 0 for none.
  int highlightedRow = 0;
  // Whether the lamp's column is filled in, or left for the pupils.
  bool lampFilledIn = true;
  const Circuit* circuit = &TwoWayCircuit();
  // Where given, the lamp's column holds what was seen, row by row from the first setting, and is
  // empty where nothing was: the fault finding's observations.
  std::vector<std::optional<bool>> seenLamp = {};
};

// In the painter's coordinates from (0, 0), WidthFor x HeightFor the circuit, aliased lines.
void Draw(Painter& p, const Look& look);

}  // namespace truth_table

// The truth table beside the picture, drawn as the window's other controls are: the window's
// font, and the row of the positions the switches are in now on white.
class TTruthTable : public TControl {
 public:
  explicit TTruthTable(TControlParent* owner) : TControl(owner) {}
  // The circuit whose table it shows.
  const Circuit* circuit = &TwoWayCircuit();
  void Paint(Painter& p) override;
};
