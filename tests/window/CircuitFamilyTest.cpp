#include <gtest/gtest.h>

#include <set>
#include <string>

#include "circuit/LessonTexts.h"
#include "circuit/Positions.h"
#include "circuit/netlist/CurrentFlow.h"
#include "support/ProgramTest.h"

namespace {

class CircuitFamilyWindow : public ProgramTest {
 protected:
  void press(Key k, char c = 0) {
    post({.type = Event::KeyDown, .key = k, .letter = c});
    postAndSettle({.type = Event::KeyUp, .key = k, .letter = c});
  }
  // Keys 1 to 5.
  void choose(int number) { press(Key::Digit, static_cast<char>('0' + number)); }
  const Circuit& chosen(int number) { return *CircuitFamily().at(static_cast<size_t>(number - 1)); }

  // Clicks each switch whose lever is not where it should be, in the middle of its box.
  void clickTo(const Circuit& circuit, const Positions& wanted) {
    for (const Lever lever : circuit.levers()) {
      if (At(TheModel().ShownPositions(), lever) == At(wanted, lever)) continue;
      const Part& part = *circuit.switchOn(lever);
      click(part.at.X + 30, part.at.Y + 30);
    }
    ASSERT_EQ(TheModel().ShownPositions(), wanted);
  }

  std::vector<TColor> picture() {
    std::vector<TColor> pixels;
    for (int y = 0; y < 369; ++y)
      for (int x = 0; x < 553; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }
};

// Off-screen, every setting of every circuit, reached by clicks: each switch terminal red exactly
// where current flows through it, the lamp yellow exactly when it is lit.
TEST_F(CircuitFamilyWindow, EverySettingShowsTheCurrentAtTheContactsAndTheLamp) {
  for (int number = 1; number <= 5; ++number) {
    choose(number);
    const Circuit& circuit = chosen(number);
    ASSERT_EQ(&form->ShownCircuit(), &circuit);
    EXPECT_EQ(form->Caption(), circuit.caption());
    EXPECT_EQ(form->Anweisung->Caption(), circuit.instruction());
    for (const Positions& positions : circuit.allPositions()) {
      clickTo(circuit, positions);
      const Current current = FindCurrent(circuit.netlist, positions);
      const std::string where = std::string(circuit.keyword) + " " + lesson::PositionsSentence(circuit, positions);
      EXPECT_EQ(pixel(probe::kLampFill), current.lampLit ? clYellow : clSilver) << where;
      for (size_t p = 0; p < circuit.netlist.parts.size(); ++p) {
        const Part& part = circuit.netlist.parts[p];
        if (!IsSwitch(part.kind)) continue;
        for (int t = 0; t < TerminalCount(part.kind); ++t) {
          // On the terminal's ring, below its middle.
          const TPoint at = TerminalPoint(part, t);
          EXPECT_EQ(pixel(at.X, at.Y + 6), current.terminalLive[p][t] ? clRed : clBlack) << where << ", terminal " << t;
        }
      }
    }
  }
}

// The keys choose the circuit and flip its switches; Tab goes through every switch shown, left to
// right; the two-way circuit comes back as it started, pixel for pixel.
TEST_F(CircuitFamilyWindow, KeysChooseTheCircuitAndReachEverySwitch) {
  const auto start = picture();
  choose(3);
  EXPECT_EQ(form->Caption(), Kreuzschaltung().caption());
  ASSERT_TRUE(form->Schalter_m->Visible);
  const Positions before = TheModel().ShownPositions();
  press(Key::Letter, 'm');
  EXPECT_EQ(TheModel().Stellung_m(), 1 - before.middle);
  press(Key::Letter, 'l');
  press(Key::Letter, 'r');
  EXPECT_EQ(TheModel().ShownPositions(), (Positions{1 - before.left, 1 - before.right, 1 - before.middle}));
  for (TControl* next : {static_cast<TControl*>(form->Schalter_l), static_cast<TControl*>(form->Schalter_m),
                         static_cast<TControl*>(form->Schalter_r), static_cast<TControl*>(form->Ende)}) {
    press(Key::Tab);
    EXPECT_EQ(form->ActiveControl(), next);
  }

  choose(1);
  EXPECT_FALSE(form->Schalter_m->Visible);
  EXPECT_FALSE(form->Schalter_r->Visible);
  press(Key::Letter, 'r');
  press(Key::Letter, 'm');
  EXPECT_EQ(TheModel().ShownPositions(), Ausschaltung().start) << "the one switch is the left one";
  press(Key::Letter, 'l');
  EXPECT_EQ(pixel(probe::kLampFill), clYellow);

  choose(2);
  EXPECT_EQ(form->Caption(), Wechselschaltung().caption());
  EXPECT_EQ(TheModel().ShownPositions(), Wechselschaltung().start);
  EXPECT_EQ(picture(), start);
}

// The table has a row for each of the eight settings and a column for each switch, stays within
// the layout, and marks the row of the positions shown.
TEST_F(CircuitFamilyWindow, TheTruthTableOfThreeSwitchesHasEightRows) {
  choose(3);
  press(Key::Letter, 't');
  ASSERT_TRUE(form->TruthTable->Visible);
  const TRect table = form->TruthTable->BoundsRect();
  EXPECT_EQ(table.Height(), 9 * truth_table::RowHeight + 1);
  EXPECT_EQ(table.Width(), truth_table::WidthFor(Kreuzschaltung(), form->Font));
  EXPECT_LE(table.Right, 760);
  EXPECT_GE(table.Left, form->PB1->BoundsRect().Right) << "beside the picture, not over it";
  EXPECT_LE(table.Bottom, 432);
  for (char flip : {'m', 'l', 'r'}) {
    press(Key::Letter, flip);
    const int row = Kreuzschaltung().rowOf(TheModel().ShownPositions());
    const TRect cell = truth_table::Cell(Kreuzschaltung(), form->Font, row, 0);
    EXPECT_EQ(pixel(table.Left + cell.Left + 2, table.Top + cell.Top + 2), clWhite) << "row " << row;
  }
}

// Predicting in the three-place circuit: the rounds come from all eight settings, never the
// same twice in a row, and making the lamp light starts dark.
TEST_F(CircuitFamilyWindow, PredictionPlaysTheCircuitShown) {
  choose(3);
  press(Key::Letter, 'p');
  ASSERT_TRUE(form->Predicting());
  std::set<int> seen;
  Positions last{-1, -1, -1};
  // At random: 120 rounds miss one of the eight settings about once in ten million runs.
  for (int round = 0; round < 120; ++round) {
    const Positions shown = TheModel().ShownPositions();
    EXPECT_NE(shown, last);
    seen.insert(Kreuzschaltung().rowOf(shown));
    EXPECT_EQ(pixel(probe::kLampCover), clGray);
    press(Key::Letter, 'j');
    EXPECT_EQ(pixel(probe::kLampCover), FindCurrent(Kreuzschaltung().netlist, shown).lampLit ? clYellow : clSilver);
    press(Key::Letter, 'w');
    last = shown;
  }
  EXPECT_EQ(seen.size(), 8u);
  press(Key::Letter, 'a');
  ASSERT_EQ(form->Task(), PredictionRounds::Task::MakeItLight);
  EXPECT_FALSE(form->CircuitLampLit());
  press(Key::Letter, 'm');
  press(Key::Letter, 'k');
  EXPECT_EQ(pixel(probe::kLampCover), clYellow) << "one flip of the middle switch lights the lamp";
}

}  // namespace
