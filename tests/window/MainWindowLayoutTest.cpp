#include <gtest/gtest.h>

#include "support/ProgramTest.h"

namespace {

class MainWindowLayout : public ProgramTest {};

// The controls reach to x 760 (the credit line's right edge) and y 432 (the instruction line's
// bottom); the bars appear exactly below that, a bar taking room from the other direction.
// The truth table lies within that extent: shown or not, the thresholds are the same.
TEST_F(MainWindowLayout, ScrollBarsAppearExactlyBelowTheLayoutsExtent) {
  struct Case {
    int width, height;
    bool horz, vert;
  };
  for (const bool table : {false, true}) {
    form->ShowTruthTable(table);
    for (const Case c : {Case{760, 432, false, false}, Case{759, 432, true, true}, Case{760, 431, true, true},
                         Case{777, 431, false, true}, Case{759, 449, true, false}}) {
      window().resize(c.width, c.height);
      app().ProcessMessages();
      EXPECT_EQ(form->HorzScrollBar.Visible(), c.horz) << c.width << " x " << c.height << (table ? ", table" : "");
      EXPECT_EQ(form->VertScrollBar.Visible(), c.vert) << c.width << " x " << c.height << (table ? ", table" : "");
    }
  }
}

TEST_F(MainWindowLayout, LabelsKeepTheirLayoutBoxesAndTheirTextFitsThem) {
  EXPECT_EQ(form->Anweisung->BoundsRect(), (TRect{64, 408, 506, 432}));
  EXPECT_EQ(form->Autor->BoundsRect(), (TRect{624, 416, 760, 429}));
  // The credit text ends inside its box: the last column of the box shows only the background.
  for (int y = 416; y < 429; ++y) EXPECT_EQ(pixel(759, y), clBtnFace) << y;
}

}  // namespace
