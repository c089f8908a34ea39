#include <gtest/gtest.h>

#include "circuit/board/Board.h"
#include "circuit/netlist/TerminalNames.h"
#include "model/Model.h"
#include "support/CircuitProbes.h"
#include "support/ProgramTest.h"

namespace {

// The wiring board in the window, by the mouse and by taps, as a pupil wires the two-way
// circuit: V shows its parts without wires, each wire drawn from terminal to terminal, the
// switches flip, K checks, Ctrl+Z and Ctrl+Y undo and redo.
class Wiring : public ProgramTest {
 protected:
  Wiring() { letter('v'); }

  void key(Key k, char letter = 0, bool ctrl = false) {
    post({.type = Event::KeyDown, .key = k, .letter = letter, .ctrl = ctrl});
    postAndSettle({.type = Event::KeyUp, .key = k, .letter = letter, .ctrl = ctrl});
  }
  void letter(char c) { key(Key::Letter, c); }

  TPoint at(const char* terminal) {
    const auto t = TerminalNamed(TwoWayCircuit(), terminal);
    EXPECT_TRUE(t) << terminal;
    // Where the board has it: the + terminal below the fuse.
    return form->WindowPoint(TerminalPoint(TheModel().ShownNetlist().parts[t->part], t->index));
  }
  // A press on one point, the mouse drawn over the way, and the release on the other.
  void drag(TPoint from, TPoint to) {
    post({.type = Event::MouseDown, .x = from.X, .y = from.Y, .button = mbLeft});
    post({.type = Event::MouseMove, .x = (from.X + to.X) / 2, .y = (from.Y + to.Y) / 2});
    postAndSettle({.type = Event::MouseUp, .x = to.X, .y = to.Y, .button = mbLeft});
  }
  size_t wires() { return TheModel().ShownBoard().board().wires.size(); }
};

TEST_F(Wiring, APupilWiresTheTwoWayCircuitByDragsAndTapsAndTheCheckSaysRight) {
  ASSERT_TRUE(TheModel().Wiring());
  EXPECT_EQ(wires(), 0u);
  EXPECT_EQ(pixel(probe::kLampFill), clSilver);
  drag(at("G1.+"), at("S2.L"));
  drag(at("S1.L"), at("E1.2"));
  drag(at("E1.1"), at("G1.-"));
  EXPECT_EQ(wires(), 3u);
  // A release on no terminal draws nothing; nor does a wire back to where it started.
  drag(at("S1.1"), {300, 200});
  drag(at("S1.1"), at("S1.1"));
  EXPECT_EQ(wires(), 3u);
  // By taps: the first stays marked until the second; a tap on nothing takes it back.
  click(at("S1.1").X, at("S1.1").Y);
  click(300, 200);
  EXPECT_EQ(wires(), 3u);
  // With one marked, a drag from another released on nothing draws nothing either.
  click(at("S1.1").X, at("S1.1").Y);
  drag(at("S2.2"), {300, 200});
  EXPECT_EQ(wires(), 3u);
  EXPECT_FALSE(form->WiringLayer->Started()) << "the mark goes with it";
  click(at("S1.1").X, at("S1.1").Y);
  click(at("S2.1").X, at("S2.1").Y);
  drag(at("S1.2"), at("S2.2"));
  EXPECT_EQ(wires(), 5u);
  letter('k');
  EXPECT_EQ(form->Result[0]->Caption().rfind("Richtig!", 0), 0u) << form->Result[0]->Caption();
  // A click on a switch's lever, away from its terminals, flips it: the lamp lights.
  const TPoint lever = form->WindowPoint({130, 345});
  click(lever.X, lever.Y);
  EXPECT_TRUE(TheModel().LampLit());
  EXPECT_EQ(pixel(probe::kLampFill), clYellow);
  // Undone, the last wire goes; redone, it comes back.
  key(Key::Letter, 'z', true);
  EXPECT_EQ(wires(), 4u);
  key(Key::Letter, 'y', true);
  EXPECT_EQ(wires(), 5u);
  // A click on a wire selects it and Delete removes it; a click beside the wires selects none.
  const TPoint traveller = form->WindowPoint({280, 350});
  click(traveller.X, traveller.Y);
  ASSERT_TRUE(form->WiringLayer->Selected());
  const TPoint away = form->WindowPoint({280, 230});
  click(away.X, away.Y);
  EXPECT_FALSE(form->WiringLayer->Selected());
  // Delete with none selected removes nothing, and says why.
  key(Key::Delete);
  EXPECT_EQ(wires(), 5u);
  EXPECT_EQ(form->Result[0]->Caption().rfind("Wähle zuerst eine Leitung", 0), 0u) << form->Result[0]->Caption();
  click(traveller.X, traveller.Y);
  key(Key::Delete);
  EXPECT_EQ(wires(), 4u);
  EXPECT_FALSE(form->WiringLayer->Selected()) << "gone with its wire";
  key(Key::Letter, 'z', true);
  EXPECT_EQ(wires(), 5u);
  // For a person to look at: the board wired by hand.
  window().saveScreen(artifactPath("wired-by-hand.png"));
  // V again: the family's own circuit.
  letter('v');
  EXPECT_FALSE(TheModel().Wiring());
}

// Where two wires cross, a tap selects the one it lies on, not the one laid last: the wire from
// G1.- to S2.2 comes down across the upper traveller at x 390.
TEST_F(Wiring, ATapBesideACrossingSelectsTheWireItLiesOn) {
  Board board = SolvedBoard(TwoWayCircuit());
  board.wires.push_back({*TerminalNamed(TwoWayCircuit(), "G1.-"), *TerminalNamed(TwoWayCircuit(), "S2.2")});
  TheModel().StartWiring(board);
  app().ProcessMessages();
  const auto traveller = [&] {
    const auto& wires = TheModel().ShownBoard().board().wires;
    for (std::size_t w = 0; w < wires.size(); ++w)
      if (TerminalName(TwoWayCircuit(), wires[w].from) == "S1.1" ||
          TerminalName(TwoWayCircuit(), wires[w].to) == "S1.1")
        return w;
    return wires.size();
  }();
  const TPoint beside = form->WindowPoint({380, 310});
  click(beside.X, beside.Y);
  ASSERT_TRUE(form->WiringLayer->Selected());
  EXPECT_EQ(*form->WiringLayer->Selected(), traveller) << "the traveller, 10 px from the wire across it";
  const TPoint on = form->WindowPoint({390, 290});
  click(on.X, on.Y);
  EXPECT_EQ(*form->WiringLayer->Selected(), board.wires.size() - 1) << "the wire across, above the traveller";
}

// A wire from a traveller to the minus plate: the flip that makes the short trips the fuse, and
// the panel says so; E switches it on again once the wire has gone.
TEST_F(Wiring, AShortTripsTheFuseAndThePanelSaysSo) {
  TheModel().StartWiring(SolvedBoard(TwoWayCircuit()));
  drag(at("S1.1"), at("G1.-"));
  // With the right lever up, as it starts, the wire shorts the cell at once: its way runs along
  // the upper traveller, wider than the dead lower one, not only red.
  EXPECT_TRUE(TheModel().FuseTripped());
  EXPECT_EQ(pixel(form->WindowPoint({280, 312})), clRed);
  EXPECT_EQ(pixel(form->WindowPoint({280, 352})), clSilver);
  letter('l');
  EXPECT_TRUE(TheModel().FuseTripped());
  EXPECT_EQ(form->Result[0]->Caption().rfind("Kurzschluss!", 0), 0u) << form->Result[0]->Caption();
  key(Key::Letter, 'z', true);
  letter('e');
  EXPECT_FALSE(TheModel().FuseTripped());
  EXPECT_EQ(pixel(probe::kLampFill), clYellow);
}

// By the keyboard alone: Tab to the board, Right moves the ring along the terminals (the cell's
// minus and plus plates, the lamp's top and bottom, S1's L, 1 and 2, S2's L ...), Enter starts a
// wire and places it, Escape takes one begun back.
TEST_F(Wiring, TheKeyboardDrawsAWireFromTerminalToTerminal) {
  while (form->ActiveControl() != form->WiringLayer) {
    key(Key::Tab);
    ASSERT_LT(form->ActiveControl()->TabOrder, 10) << "the board takes the focus after the switches";
  }
  key(Key::Right);
  key(Key::Right);
  EXPECT_EQ(TerminalName(TwoWayCircuit(), *form->WiringLayer->Ringed()), "G1.+");
  key(Key::Enter);
  for (int i = 0; i < 6; ++i) key(Key::Right);
  EXPECT_EQ(TerminalName(TwoWayCircuit(), *form->WiringLayer->Ringed()), "S2.L");
  EXPECT_EQ(TheModel().ShownPositions(), TwoWayCircuit().start) << "Right moved the ring, not a lever";
  key(Key::Enter);
  ASSERT_EQ(wires(), 1u);
  EXPECT_EQ(TerminalName(TwoWayCircuit(), TheModel().ShownBoard().board().wires[0].from), "G1.+");
  EXPECT_EQ(TerminalName(TwoWayCircuit(), TheModel().ShownBoard().board().wires[0].to), "S2.L");
  key(Key::Enter);
  key(Key::Right);
  key(Key::Escape);
  key(Key::Enter);
  EXPECT_EQ(wires(), 1u) << "Escape took the second wire back before it was placed";
}

// Tab goes through the wires in the order drawn, each selected for Delete, and then leaves the
// board; Shift+Tab goes back through them.
TEST_F(Wiring, TabSelectsTheWiresOneAfterAnotherBeforeItLeavesTheBoard) {
  TheModel().StartWiring(SolvedBoard(TwoWayCircuit()));
  while (form->ActiveControl() != form->WiringLayer) key(Key::Tab);
  for (const size_t wire : {0u, 1u, 2u}) {
    key(Key::Tab);
    ASSERT_EQ(form->ActiveControl(), form->WiringLayer);
    EXPECT_EQ(form->WiringLayer->Selected(), wire);
  }
  post({.type = Event::KeyDown, .key = Key::Tab, .shift = true});
  postAndSettle({.type = Event::KeyUp, .key = Key::Tab, .shift = true});
  EXPECT_EQ(form->WiringLayer->Selected(), 1u);
  key(Key::Delete);
  EXPECT_EQ(wires(), 4u);
  for (size_t i = 0; i < 4; ++i) key(Key::Tab);
  EXPECT_EQ(form->WiringLayer->Selected(), 3u);
  key(Key::Tab);
  EXPECT_NE(form->ActiveControl(), form->WiringLayer) << "past the last wire Tab leaves the board";
}

// A finger reaches a wire from 12 logical pixels at the desktop's scale, and from 12 of the
// desktop's pixels where the picture is drawn smaller, as on a phone.
TEST_F(Wiring, AFingerReachesAWireFromTwelvePixelsOfTheScreenAtEveryScale) {
  TheModel().StartWiring(SolvedBoard(TwoWayCircuit()));
  // The upper traveller runs along y = 310, with nothing else far above it.
  const auto tapBeside = [&](int above) {
    const TPoint p = form->WindowPoint({280, 310 - above});
    click(p.X, p.Y);
    return form->WiringLayer->Selected().has_value();
  };
  EXPECT_TRUE(tapBeside(11));
  EXPECT_FALSE(tapBeside(20));
  form->SetScale(0.5);
  app().ProcessMessages();
  EXPECT_TRUE(tapBeside(20)) << "12 screen pixels are 24 logical ones at half the scale";
  EXPECT_FALSE(tapBeside(26));
}

// A flip draws the switches anew at once; the marks of the terminals that no wire reaches stay.
TEST_F(Wiring, TheUnwiredMarksStayThroughAFlip) {
  drag(at("G1.+"), at("S1.L"));
  for (const char* key : {"", "l", "r"}) {
    if (*key != 0) letter(*key);
    for (const char* terminal : {"S1.1", "S1.2", "S2.L", "S2.2"})
      EXPECT_EQ(pixel(at(terminal)), TWiringLayer::kUnwiredMark) << terminal << " after '" << key << "'";
    EXPECT_NE(pixel(at("S1.L")), TWiringLayer::kUnwiredMark) << "wired";
  }
}

TEST_F(Wiring, TheCheckSaysWhatIsMissingAndTheLineSaysWhatToDo) {
  drag(at("G1.+"), at("S1.L"));
  letter('k');
  EXPECT_EQ(form->Result[0]->Caption(), "G1.- ist mit nichts verbunden.");
  EXPECT_EQ(form->Anweisung->Caption(), "Ziehe die Leitungen, dann prüfe mit K");
}

}  // namespace
