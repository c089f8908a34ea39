#include <gtest/gtest.h>

#include "support/ProgramTest.h"

namespace {

class TruthTable : public ProgramTest {
 protected:
  void pressT() {
    post({.type = Event::KeyDown, .key = Key::Letter, .letter = 't'});
    postAndSettle({.type = Event::KeyUp, .key = Key::Letter, .letter = 't'});
  }
  // A point inside a cell of the table, clear of its text, in window coordinates.
  TPoint inCell(int row, int column) {
    const TRect cell = truth_table::Cell(form->ShownCircuit(), form->Font, row, column);
    return {form->TruthTable->Left + cell.Left + 1, form->TruthTable->Top + cell.Top + 1};
  }
  // Which of the rows of position pairs is on white.
  std::vector<int> highlightedRows() {
    std::vector<int> rows;
    for (int row = 1; row <= 4; ++row)
      if (pixel(inCell(row, 0)) == clWhite) rows.push_back(row);
    return rows;
  }
};

TEST_F(TruthTable, HiddenAtStartSoTheWindowIsAsItWas) {
  const TRect area = form->TruthTable->BoundsRect();
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) ASSERT_EQ(pixel(x, y), clBtnFace) << x << ", " << y;
}

TEST_F(TruthTable, TShowsItWithTheRowOfThePositionsOnWhiteAndFollowsEveryFlip) {
  pressT();
  ASSERT_TRUE(form->TruthTable->Visible);
  EXPECT_EQ(pixel(form->TruthTable->Left, form->TruthTable->Top), clBlack) << "the table's corner";
  for (const auto& [left, right] : {std::pair{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
    switchTo(left, right);
    EXPECT_EQ(highlightedRows(), std::vector<int>{truth_table::RowOf(left, right)}) << left << right;
    EXPECT_EQ(pixel(inCell(truth_table::RowOf(left, right), 2)), clWhite) << "the lamp's cell too";
  }
  // Keys flip the switches as clicks do, and the table follows them as well.
  post({.type = Event::KeyDown, .key = Key::Left});
  postAndSettle({.type = Event::KeyUp, .key = Key::Left});
  EXPECT_EQ(highlightedRows(), std::vector<int>{truth_table::RowOf(1, 0)});
  pressT();
  EXPECT_FALSE(form->TruthTable->Visible);
  EXPECT_EQ(pixel(form->TruthTable->Left, form->TruthTable->Top), clBtnFace);
}

}  // namespace
